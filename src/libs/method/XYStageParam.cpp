#include "libs/method/XYStageParam.h"

#include "framework/Profile.h"
#include "libs/device/XYStageInstrument.h"

namespace
{

const QString kSection = "XYStage";
const QString kCoordSection = kSection + "/Coordinates";

struct SHolder
{
    const char* szName;
    CDoubleRange range; ///< The same along both axes.
};

constexpr std::array kHolders{
    SHolder{"300 x 300 mm", {10, 290}},
    SHolder{"200 x 200 mm", {55, 245}},
    SHolder{"100 x 100 mm", {105, 195}},
    SHolder{"50 x 50 mm", {130, 170}},
};

int iKnownHolder(int iHolder)
{
    return 0 <= iHolder && iHolder < std::ssize(kHolders) ? iHolder : 0;
}

CProfile HolderProfile(int iHolder)
{
    return CProfile(kSection + QString("/Holder%1").arg(iKnownHolder(iHolder) + 1));
}

QRect Square(CDoubleRange range)
{
    return QRectF(range.dLow, range.dLow, range.dSpan(), range.dSpan()).toRect();
}

} // namespace

void CXYStageParam::vSaveCoordfile() const
{
    CProfile(kCoordSection).vSave(*this);
}

CXYStageParam CXYStageParam::LoadCoordfile()
{
    return CProfile(kCoordSection).Load<CXYStageParam>();
}

void CXYStageParam::vFields(CFields& f)
{
    f("SampleHolder", m_iSampleHolder, 0, iGetSamplefolderNum() - 1);

    std::vector<std::array<double, 2>> pairs;
    for (const CDoublePt& point : m_coords)
        pairs.push_back({point.x, point.y});
    f.vList("Points", pairs, 0, kMaxPoints);
    if (!f.bIsLoading())
        return;
    m_coords.clear();
    for (const auto& [x, y] : pairs)
        m_coords.push_back({x, y});
}

bool CXYStageParam::bCanUse()
{
    return CProfile(kSection).bGet("Use", true);
}

bool CXYStageParam::bControllable()
{
    return CProfile(kSection).bGet("Controllable", true);
}

StageStatistics CXYStageParam::iGetCalcSampunit()
{
    const auto iUnit = static_cast<StageStatistics>(CProfile(kSection).iGet("Statistics"));
    return iUnit == StageStatistics::EachSample || iUnit == StageStatistics::AllSamples ? iUnit : StageStatistics::None;
}

int CXYStageParam::iGetSamplefolderNum()
{
    return kHolders.size();
}

SSamplefolder CXYStageParam::GetSamplefolder(int iHolder)
{
    const SHolder& holder = kHolders[iKnownHolder(iHolder)];
    const CProfile profile = HolderProfile(iHolder);
    const CDoubleRange stage = GetStageRange();
    const auto dPosition = [&](const char* szName) { return stage.dClamp(profile.dGet(szName, stage.dSpan() / 2)); };
    return {holder.szName, holder.range, holder.range, {dPosition("SampleX"), dPosition("SampleY")}};
}

QRect CXYStageParam::GetSamplefolderRect(int iHolder)
{
    return Square(kHolders[iKnownHolder(iHolder)].range);
}

void CXYStageParam::vSaveInifile(int iHolder, CDoublePt samplePosition)
{
    const CProfile profile = HolderProfile(iHolder);
    profile.vSet("SampleX", samplePosition.x);
    profile.vSet("SampleY", samplePosition.y);
}

CDoubleRange CXYStageParam::GetStageRange()
{
    return CXYStageInstrument::kTravel;
}
