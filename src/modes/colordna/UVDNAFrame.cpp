#include "modes/colordna/UVDNAFrame.h"

#include "app/Vantrel.h"
#include "libs/method/editor/DNAPages.h"
#include "libs/spectrum/SpectrumProps.h"
#include "modes/colordna/Strings.h"
#include "modes/colordna/UVDNADoc.h"
#include "modes/colordna/UVDNAView.h"

namespace
{
class CDNAPropertySheet : public CPropertySheet
{
public:
    explicit CDNAPropertySheet(CUVDNADoc& document)
        : CPropertySheet(IDS_DNA_PARAMETERS), m_param(*document.pGetCalcParam())
    {
        AddPage<CDNAParamProp>(m_param);
        auto& concentrations = AddPage<CDNAConcProp>(m_param);
        vAddSpectrumReptProp(*this, document, OptionMode::DNA);

        const auto vShowWhatApplies = [&] { vShowPage(concentrations, concentrations.bApplies()); };
        vShowWhatApplies();
        connect(this, &CPropertySheet::changed, this, vShowWhatApplies);
    }

    CUVDNACalcParam m_param;
};
} // namespace

CUVDNAFrame::CUVDNAFrame() : CResultFrame(DataType::DNA, Command::NucleicAcidResult, pMake<CUVDNAView>) {}

void CUVDNAFrame::vMapCommands()
{
    CResultFrame::vMapCommands();
    On(Command::NucleicAcidParameter, &CUVDNAFrame::OnDataNucleicAcidParam).Enabled([this] { return bShowsResults(); });
}

void CUVDNAFrame::OnDataNucleicAcidParam()
{
    auto& document = static_cast<CUVDNADoc&>(Document());
    CDNAPropertySheet sheet(document);
    sheet.vOfferApply();
    connect(&sheet, &CPropertySheet::applied, this, [&] {
        *document.pGetCalcParam() = sheet.m_param;
        document.SetModifiedFlag();
        if (auto* pResults = document.pFindView<CUVDNAView>())
            pResults->vRefill();
    });
    const CHelpModeScope help(HelpMode::DNAParameters);
    sheet.DoModal(this);
}
