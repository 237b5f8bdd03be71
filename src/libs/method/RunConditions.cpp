#include "libs/method/RunConditions.h"

#include "framework/Fields.h"

CInstrParamsObj ToInstrParamsObj(const CUVInstrParameters& instr)
{
    return {.m_iModelCode = static_cast<int>(instr.m_iModel),
            .m_iInstType = instr.m_iInstType,
            .m_iMeasurementSystem = instr.iGetMeasurementSystem(),
            .m_sInstrumentName = instr.Info().sName,
            .m_settings = ToCbor(instr).toMap()};
}

CUVInstrParameters ToInstrParameters(const CInstrParamsObj& block)
{
    CUVInstrParameters instr(static_cast<Model>(block.m_iModelCode));
    const Model iModel = instr.m_iModel;
    vFromCbor(block.m_settings, instr);

    // The block's own fields are the ones by which the file was judged.
    instr.m_iModel = iModel;
    instr.m_iInstType = block.m_iInstType;
    return instr;
}

CRunConditions::CRunConditions(const CRunObj& stored)
    : SRunHeader(stored), m_instr(ToInstrParameters(stored.m_instrument)),
      m_bSolarPaintScan(stored.m_instrument.m_bSolarPaintScan)
{
    vFromCbor(stored.m_report, m_report);
    if (stored.m_instrument.m_sInstrumentName != m_instr.Info().sName)
        m_sOlderModel = stored.m_instrument.m_sInstrumentName;
    m_instr.m_bOlderFile = !m_sOlderModel.isEmpty();
}

CRunObj CRunConditions::ToRunObj() const
{
    CRunObj stored{*this, ToInstrParamsObj(m_instr), ToCbor(m_report).toMap()};
    stored.m_instrument.m_bSolarPaintScan = m_bSolarPaintScan;
    if (!m_sOlderModel.isEmpty())
        stored.m_instrument.m_sInstrumentName = m_sOlderModel;
    return stored;
}

QString CRunConditions::GetInstModelForSelectType() const
{
    return m_sOlderModel.isEmpty() ? ::GetInstModelForSelectType(m_instr.m_iModel, m_instr.m_iInstType) : m_sOlderModel;
}
