#include "framework/NumberEdit.h"

#include "framework/Numbers.h"
#include "framework/Strings.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

CNumberEdit::CNumberEdit(QWidget* pParent) : QAbstractSpinBox(pParent)
{
    setAlignment(Qt::AlignRight);
    lineEdit()->setMaxLength(32);
    connect(lineEdit(), &QLineEdit::textChanged, this, &CNumberEdit::edited);
}

void CNumberEdit::vSetRange(double dLowest, double dHighest, int iDecimals)
{
    m_dLowest = dLowest;
    m_dHighest = dHighest;
    m_iDecimals = iDecimals;
    vShowRange();
    updateGeometry();
}

void CNumberEdit::vSetAlsoAccepted(double dValue)
{
    m_alsoAccepted = dValue;
    vShowRange();
}

void CNumberEdit::vShowRange()
{
    const QString sAlso = m_alsoAccepted ? QString::number(*m_alsoAccepted) + ',' : QString();
    setToolTip(sFormat("%s: %s%s - %s", IDS_RANGE, sAlso, sText(m_dLowest), sText(m_dHighest)));
}

void CNumberEdit::vSetValue(double dValue)
{
    const QSignalBlocker quiet(this);
    vSetText(sText(dValue));
}

void CNumberEdit::vSetText(const QString& sText)
{
    lineEdit()->setText(sText);
}

std::optional<double> CNumberEdit::Value() const
{
    const auto typed = ParseNumber(text());
    if (!typed || (m_iDecimals == 0 && *typed != std::trunc(*typed)))
        return std::nullopt;
    // The limits count as they are shown, so that typing either of them is accepted.
    const double dValue = *ParseNumber(sText(*typed));
    if (m_alsoAccepted && dValue == *ParseNumber(sText(*m_alsoAccepted)))
        return dValue;
    if (dValue < ParseNumber(sText(m_dLowest)).value_or(m_dLowest) ||
        dValue > ParseNumber(sText(m_dHighest)).value_or(m_dHighest))
        return std::nullopt;
    return std::max(m_dLowest, std::min(dValue, m_dHighest));
}

QString CNumberEdit::sError() const
{
    if (Value())
        return {};
    return (m_iDecimals == 0 ? IDS_ENTER_INTEGER_RANGE : IDS_ENTER_NUMBER_RANGE)
        .Format(sText(m_dLowest), sText(m_dHighest));
}

void CNumberEdit::stepBy(int iSteps)
{
    // A field that holds no number is stepped from zero, and so comes to the nearer limit if zero is outside.
    const double dFrom = ParseNumber(text()).value_or(0);
    if (m_bWholeSteps)
    {
        const double dStepped = std::trunc(dFrom) + iSteps * m_dStep;
        vSetText(QString::number(std::max(std::trunc(m_dLowest), std::min(dStepped, std::trunc(m_dHighest))), 'f', 0));
    }
    else
        vSetText(sText(std::max(m_dLowest, std::min(dFrom + iSteps * m_dStep, m_dHighest))));
    selectAll();
    emit stepped();
}

QSize CNumberEdit::sizeHint() const
{
    constexpr qsizetype kFewestDigits = 7;
    constexpr qsizetype kMostDigits = 12;
    const qsizetype iDigits =
        std::max(std::clamp(std::max(sText(m_dLowest).size(), sText(m_dHighest).size()), kFewestDigits, kMostDigits),
                 m_iShownChars);
    return QAbstractSpinBox::sizeHint() + QSize(fontMetrics().horizontalAdvance(QString(iDigits, '0')), 0);
}

QAbstractSpinBox::StepEnabled CNumberEdit::stepEnabled() const
{
    return isReadOnly() || m_dStep == 0 ? StepEnabled() : StepUpEnabled | StepDownEnabled;
}

QString CNumberEdit::sText(double dValue) const
{
    return m_iDecimals == kFreeDecimals ? sTypedText(dValue) : sFixed(dValue, m_iDecimals);
}
