#include "libs/method/editor/EditorPage.h"

#include "libs/utility/Table.h"

void CEditorPage::vRefuse(const SMethodFault& fault) const
{
    FieldOf(fault.field).vRefuse(fault.sMessage);
}

void CEditorPage::vReload()
{
    for (const auto& toFields : m_toFields)
        toFields();
    UpdateData(false);
}

CField& CEditorPage::Blame(std::variant<Setting, MethodField> what, CField& field)
{
    m_fields[what] = &field;
    return field;
}

void CEditorPage::vMirror(std::function<void()> toFields, std::function<void()> fromFields)
{
    m_toFields.push_back(std::move(toFields));
    if (fromFields)
        connect(&Form(), &CForm::changed, this, std::move(fromFields));
}

bool CEditorPage::OnKillActive()
{
    return std::ranges::all_of(findChildren<CTable*>(), &CTable::bKillEditCtrl) && CPropertyPage::OnKillActive();
}
