#include "libs/processing/StepText.h"

#include "framework/File.h"

#include "libs/processing/FilterSteps.h"
#include "libs/processing/ResultSteps.h"
#include "libs/processing/Strings.h"

#include <QRegularExpression>

#include <charconv>

namespace
{

/// The number that a text starts with, or 0.
template <class TNumber>
TNumber LeadingNumber(const QString& sText)
{
    const QByteArray bytes = sText.trimmed().toLatin1();
    TNumber value{};
    std::from_chars(bytes.begin() + (bytes.startsWith('+') ? 1 : 0), bytes.end(), value);
    return value;
}

/// The parameter part of a step text, cut at its commas. The last field keeps the commas that follow.
class CParamFields
{
public:
    explicit CParamFields(QString sText) : m_sText(std::move(sText)) {}

    /// False when the text has fewer fields.
    bool bCutInto(int iCount)
    {
        for (int i = 0; i < iCount; ++i)
            m_fields << m_sText.section(',', i, i + 1 < iCount ? i : -1).trimmed();
        return m_sText.count(',') >= iCount - 1;
    }

    int iAt(int i) const { return LeadingNumber<int>(m_fields[i]); }
    double dAt(int i) const { return LeadingNumber<double>(m_fields[i]); }
    QString sAt(int i) const { return m_fields[i]; }

private:
    QString m_sText;
    QStringList m_fields;
};

QString sConvertAbsUnit(QString sUnits, const SStepContext& context)
{
    static const QRegularExpression absUnit(R"(^(Abs|O\.D\.))", QRegularExpression::CaseInsensitiveOption);
    return context.sAbsUnit.isEmpty() ? sUnits : sUnits.replace(absUnit, context.sAbsUnit);
}

template <SmoothFunction eFunction>
CStepPtr pReadSmoothing(const CParamFields& f, const SStepContext&)
{
    if constexpr (eFunction == SmoothFunction::SavitzkyGolay)
        return pMakeSmoothStep(eFunction, f.iAt(2), f.iAt(1), f.iAt(0));
    return pMakeSmoothStep(eFunction, f.iAt(1), f.iAt(0), 0);
}

CStepPtr pReadDerivative(const CParamFields& f, const SStepContext&)
{
    return std::make_shared<CDerivativeStep>(f.iAt(2), f.iAt(0), f.iAt(1));
}

CStepPtr pReadArithmetic(const CParamFields& f, const SStepContext&)
{
    // An operator counts only between its commas and before a factor, so a name such as "surplus" is just a name.
    static const QRegularExpression operands(R"(^([^*]*)\*\s*(.*?)(?:,\s*()" +
                                             CSpectralArithmeticStep::OperatorWords().join('|') +
                                             R"(),([^*,]*)\*\s*(.*))?$)");
    const QRegularExpressionMatch match = operands.match(f.sAt(0));
    if (!match.hasMatch())
        return nullptr;

    const auto dFactor = LeadingNumber<double>(match.captured(1));
    const qsizetype nOperator = CSpectralArithmeticStep::OperatorWords().indexOf(match.captured(3));
    if (nOperator < 0)
        return std::make_shared<CSpectralArithmeticStep>(match.captured(2), dFactor);
    return std::make_shared<CSpectralArithmeticStep>(match.captured(2), match.captured(5), dFactor,
                                                     LeadingNumber<double>(match.captured(4)),
                                                     static_cast<SpectralOperator>(nOperator));
}

CStepPtr pReadArea(const CParamFields& f, const SStepContext& context)
{
    return std::make_shared<CAreaCalcStep>(f.dAt(0), f.dAt(1), SAreaResult{f.dAt(2), f.dAt(3), f.dAt(4), f.dAt(5)},
                                           f.sAt(6), sConvertAbsUnit(f.sAt(7), context), context.iYPrecision);
}

CStepPtr pReadHalfBandwidth(const CParamFields& f, const SStepContext& context)
{
    constexpr int kMaxDecimals = 9;
    const SHalfBandwidth band{f.dAt(0), f.dAt(1), f.dAt(2), f.dAt(3), {f.dAt(4), f.dAt(6)}, {f.dAt(5), f.dAt(6)}};
    if (f.iAt(7) < 0 || f.iAt(7) > kMaxDecimals)
        return nullptr;
    return std::make_shared<CHalfBandwidthStep>(band, f.iAt(7), f.sAt(8), sConvertAbsUnit(f.sAt(9), context));
}

CStepPtr pReadHighAbs(const CParamFields& f, const SStepContext&)
{
    if (f.iAt(0) < 0 || f.iAt(0) > 100)
        return nullptr;
    return std::make_shared<CHighAbsCorrectionStep>(SHighAbsSettings{f.iAt(0), f.iAt(1) != 0});
}

CStepPtr pReadNormalization(const CParamFields& f, const SStepContext&)
{
    return std::make_shared<CStandardSpectrumStep>(f.dAt(0), f.dAt(1), f.sAt(2));
}

struct SStepSyntax
{
    QString sName;
    int iFields;
    CStepPtr (*pRead)(const CParamFields&, const SStepContext&); ///< null for parameters that make no sense
    bool bJapanese = false;
};

bool bSameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const SStepSyntax* pFindSyntax(const QString& sName, const SStepContext& context)
{
    static const SStepSyntax grammar[] = {
        {IDS_SG_SMOOTHED, 3, pReadSmoothing<SmoothFunction::SavitzkyGolay>},
        {IDS_MEAN_SMOOTHED, 2, pReadSmoothing<SmoothFunction::Mean>},
        {IDS_MEDIAN_SMOOTHED, 2, pReadSmoothing<SmoothFunction::Median>},
        {kGaussianStepName, 2, pReadSmoothing<SmoothFunction::Gaussian>},
        {IDS_DERIVATIVE, 3, pReadDerivative},
        {IDS_DERIVATIVE_JAPANESE, 3, pReadDerivative, true},
        {IDS_SPECTRAL_ARITHMETIC, 1, pReadArithmetic},
        {IDS_SPECTRAL_ARITHMETIC_JAPANESE, 1, pReadArithmetic, true},
        {IDS_AREA_RESULT, 8, pReadArea},
        {IDS_AREA_RESULT_JAPANESE, 8, pReadArea, true},
        {kHalfBandwidthStepName, 10, pReadHalfBandwidth},
        {kHighAbsStepName, 2, pReadHighAbs},
        {kNormalizedStepName, 3, pReadNormalization},
    };
    for (const SStepSyntax& syntax : grammar)
        if (bSameName(syntax.sName, sName) && (context.bJapaneseNames || !syntax.bJapanese))
            return &syntax;
    return nullptr;
}

CStepPtr pReadCalcStep(const QString& sName, const QStringList& params)
{
    const bool bAverage = bSameName(sName, IDS_AVERAGED_SPECTRUM);
    if (params.size() < 3 || !(bAverage || bSameName(sName, IDS_SUMMARIZED_SPECTRUM)))
        return nullptr;
    return std::make_shared<CCalcSpectrumStep>(bAverage ? CalcKind::Average : CalcKind::Summation,
                                               LeadingNumber<double>(params[0]), LeadingNumber<double>(params[1]),
                                               params[2], params.mid(3));
}

} // namespace

SStoredSteps StoreSteps(const CProcessList& steps)
{
    SStoredSteps stored;
    for (const CStepPtr& pStep : steps)
    {
        if (const auto* pCalc = dynamic_cast<const CCalcSpectrumStep*>(pStep.get()))
        {
            stored.sCalcName = pCalc->GetProcName();
            stored.calcParams = pCalc->GetSaveParamArray();
        }
        else if (pStep->IsOutput())
            stored.texts << pStep->GetSaveText().left(kMaxStepTextLength);
    }
    return stored;
}

CProcessList RestoreSteps(const SStoredSteps& stored, const SStepContext& context)
{
    // An average or a sum makes a new spectrum, so it is always the first thing that happened to it.
    CProcessList steps;
    if (CStepPtr pCalc = pReadCalcStep(stored.sCalcName, stored.calcParams))
        steps.push_back(std::move(pCalc));

    if (stored.texts.size() > kMostSteps)
        throw CArchiveException();
    for (const QString& sText : stored.texts)
    {
        const qsizetype nComma = sText.indexOf(',');
        const SStepSyntax* pSyntax = nComma > 0 ? pFindSyntax(sText.left(nComma), context) : nullptr;
        if (!pSyntax)
            continue;
        CParamFields fields(sText.mid(nComma + 1));
        CStepPtr pStep = fields.bCutInto(pSyntax->iFields) ? pSyntax->pRead(fields, context) : nullptr;
        if (!pStep)
            break;
        const auto* pSmoothing = dynamic_cast<const CSmoothStep*>(pStep.get());
        const auto* pDerivative = dynamic_cast<const CDerivativeStep*>(pStep.get());
        if ((pSmoothing && !pSmoothing->bWithinLimits()) || (pDerivative && !pDerivative->bWithinLimits()))
            throw CArchiveException();
        steps.push_back(std::move(pStep));
    }
    return steps;
}

qint64 iReplayWork(const CProcessList& steps, SCurve curve)
{
    qint64 iWork = 0;
    for (const CStepPtr& pStep : steps)
    {
        if (const auto* pFilter = dynamic_cast<const CFilterStep*>(pStep.get()))
            iWork += pFilter->iWork(curve);
        else if (dynamic_cast<const CSpectralArithmeticStep*>(pStep.get()))
            iWork += std::ssize(curve.y);
    }
    return iWork;
}
