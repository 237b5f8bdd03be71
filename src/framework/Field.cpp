#include "framework/Field.h"

#include "framework/Form.h"
#include "framework/MessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

CField& CField::Unit(CLive<QString> unit)
{
    m_unit = std::move(unit);
    return *this;
}

CField& CField::Label(CLive<QString> label)
{
    m_label = std::move(label);
    return *this;
}

CField& CField::ToolTip(const QString& sText)
{
    m_sToolTip = sText;
    m_pWidget->setToolTip(sText);
    return *this;
}

CField& CField::UnitInToolTip()
{
    m_bUnitInToolTip = true;
    return *this;
}

CField& CField::EnabledIf(std::function<bool()> test)
{
    m_enabled = std::move(test);
    return *this;
}

CField& CField::VisibleIf(std::function<bool()> test)
{
    m_visible = std::move(test);
    return *this;
}

CField& CField::OnChange(std::function<void()> handler)
{
    m_onChange.push_back(std::move(handler));
    return *this;
}

CField& CField::Check(std::function<QString()> check)
{
    m_checks.push_back(std::move(check));
    return *this;
}

CField& CField::AlwaysChecked()
{
    m_bAlwaysChecked = true;
    return *this;
}

CField& CField::TakenWhenTheFormFits()
{
    m_bTakenWhenTheFormFits = true;
    return *this;
}

bool CField::bMayChange() const
{
    return !m_bTakenWhenTheFormFits || m_pForm->bStore();
}

CField& CField::Step(double dStep)
{
    auto* pEdit = pWidget<CNumberEdit>();
    pEdit->vSetStep(dStep);
    pEdit->setButtonSymbols(dStep == 0 ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    return *this;
}

CField& CField::WholeSteps()
{
    pWidget<CNumberEdit>()->vSetWholeSteps(true);
    return *this;
}

CField& CField::AlsoAccepts(double dValue)
{
    pWidget<CNumberEdit>()->vSetAlsoAccepted(dValue);
    return *this;
}

QAbstractButton* CField::pButton(int iIndex) const
{
    return m_pWidget->findChildren<QAbstractButton*>().value(iIndex);
}

void CField::vRefuse(const QString& sMessage, MessageIcon icon) const
{
    ShowMessage(sMessage, icon);
    m_pWidget->setFocus();
    vBringIntoSight(*m_pWidget);
    if (auto* pNumber = pWidget<QAbstractSpinBox>())
        pNumber->selectAll();
    else if (auto* pText = pWidget<QLineEdit>())
        pText->selectAll();
}

void CField::vEdited()
{
    if (sStore().isEmpty())
    {
        // The rules show the change at once, also while a handler's message is up.
        m_pForm->vRefresh();
        vChanged();
    }
    m_pForm->vRefresh();
    emit m_pForm->changed();
}

bool CField::bIsInReach() const
{
    return m_pWidget->isVisibleTo(m_pForm) && m_pWidget->isEnabledTo(m_pForm);
}

void CField::vChanged()
{
    m_pForm->m_pEditedField = this;
    for (const auto& handler : m_onChange)
        handler();
    m_pForm->m_pEditedField = nullptr;
}

bool CField::bRefresh()
{
    const bool bWasHidden = m_pWidget->isHidden();
    vRefreshWidget();
    // A number field has just written its range into the tooltip.
    if (!m_sToolTip.isEmpty())
        m_pWidget->setToolTip(m_sToolTip);
    else if (m_bUnitInToolTip)
        m_pWidget->setToolTip(m_pWidget->toolTip() + ' ' + m_unit());
    if (m_label && m_pLabel)
        m_pLabel->setText((*m_label)());
    else if (auto* pButton = pWidget<QAbstractButton>(); m_label && pButton)
        pButton->setText((*m_label)());

    // Without a rule, the owner is free to enable or hide the widget itself; label and unit follow.
    if (m_enabled)
        m_pWidget->setEnabled(m_enabled());
    if (m_visible)
        m_pWidget->setVisible(m_visible());
    // A field that the other fields hide or leave unused keeps no text that it refuses: nobody could mend it there.
    if (!bIsInReach() &&
        (!sFault().isEmpty() || std::ranges::any_of(m_checks, [](const auto& check) { return !check().isEmpty(); })))
        vRestore();
    const bool bHidden = m_pWidget->isHidden() && m_pWidget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (m_pUnit)
        m_pUnit->setText(m_unit());
    for (QLabel* pText : {m_pLabel, m_pUnit})
    {
        if (!pText)
            continue;
        pText->setEnabled(!m_pWidget->testAttribute(Qt::WA_ForceDisabled));
        pText->setVisible(!bHidden && !pText->text().isEmpty());
    }
    return m_pWidget->isHidden() != bWasHidden;
}
