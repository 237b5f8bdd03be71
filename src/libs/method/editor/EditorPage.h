#pragma once

#include "framework/PropertySheet.h"
#include "libs/method/MethodFault.h"

#include <array>
#include <map>
#include <vector>

/// A short list in a form that fields can be bound to: the items stay in place while their number changes.
template <class T, int kMost>
struct SListBuffer
{
    std::array<T, kMost> items{};
    int iCount = 0;
};

/// A page of the method or sample-table editor. It knows which of its fields a fault of the method belongs to.
class CEditorPage : public CPropertyPage
{
public:
    using CPropertyPage::CPropertyPage;

    /// Whether the page has anything to say about the method as it now is.
    virtual bool bApplies() const { return true; }

    bool bHasFieldOf(const SMethodFault& fault) const { return m_fields.contains(fault.field); }
    /// Shows the message and puts the focus on the field.
    void vRefuse(const SMethodFault& fault) const;

    /// Shows the variables after they were replaced.
    void vReload();

protected:
    /// Makes a field the one that takes the blame for these faults.
    CField& Blame(std::variant<Setting, MethodField> what, CField& field);
    CField& FieldOf(std::variant<Setting, MethodField> what) const { return *m_fields.at(what); }

    /// Keeps a variable and the stand-in that the fields are bound to in step.
    void vMirror(std::function<void()> toFields, std::function<void()> fromFields = {});
    template <class T, int kMost>
    void vMirror(std::vector<T>& list, SListBuffer<T, kMost>& buffer)
    {
        vMirror(
            [&] {
                buffer.iCount = std::min<int>(kMost, list.size());
                std::copy_n(list.begin(), buffer.iCount, buffer.items.begin());
            },
            [&] { list.assign(buffer.items.begin(), buffer.items.begin() + buffer.iCount); });
    }

    void OnSetActive() override { vReload(); }
    /// Also takes the entry of a table's open editor.
    bool OnKillActive() override;

private:
    std::map<std::variant<Setting, MethodField>, CField*> m_fields;
    std::vector<std::function<void()>> m_toFields;
};
