#pragma once

#include "framework/MessageBox.h"
#include "framework/NumberEdit.h"

#include <QStringList>

#include <functional>
#include <vector>

class CForm;
class QAbstractButton;
class QLabel;

/// A value, or a function that gives it and is asked again whenever a field of the form changes.
template <class T>
class CLive
{
public:
    CLive() : CLive(T{}) {}
    template <class Source>
    requires std::is_invocable_r_v<T, Source> CLive(Source source) : m_get(std::move(source)) {}
    template <class Source>
    requires(!std::is_invocable_v<Source> && std::is_convertible_v<Source, T>) CLive(Source value)
        : m_get([copy = static_cast<T>(value)] { return copy; })
    {
    }

    T operator()() const { return m_get(); }

private:
    std::function<T()> m_get;
};

/// One row of a form: a label, a widget, perhaps a unit, and the variable behind them. CForm makes them; the operations
/// that return the field are meant to be chained onto that.
class CField
{
public:
    explicit CField(QWidget* pWidget) : m_pWidget(pWidget) {}
    virtual ~CField() = default;

    CField& Unit(CLive<QString> unit);
    CField& Label(CLive<QString> label);
    CField& ToolTip(const QString& sText);
    /// For a number field: its tooltip names the unit after the range.
    CField& UnitInToolTip();
    CField& EnabledIf(std::function<bool()> test);
    CField& VisibleIf(std::function<bool()> test);
    /// Runs after the user has changed the field and its variable has the new value.
    CField& OnChange(std::function<void()> handler);
    /// A further check, made when the variable has its value: the message that refuses it, or an empty text.
    CField& Check(std::function<QString()> check);
    /// Hidden and disabled fields are not checked, unless marked so. One that is hidden or disabled while it is refused
    /// goes back to the value that it was given, or for a number to the one from before the typing.
    CField& AlwaysChecked();
    /// For a list: another item is taken only while the form's fields all hold values that fit, so that the rules of
    /// the new item cannot hide a refused text; else the message says which does not, and the former item stays.
    CField& TakenWhenTheFormFits();
    /// For a number field: how far one click of its spin buttons goes; 0 removes them.
    CField& Step(double dStep);
    /// For a number field: its spin buttons step to whole numbers.
    CField& WholeSteps();
    /// For a number field: a value outside its range that it accepts as well.
    CField& AlsoAccepts(double dValue);

    template <class Widget = QWidget>
    Widget* pWidget() const
    {
        return dynamic_cast<Widget*>(m_pWidget);
    }
    /// For a field of radio buttons: the one at that position.
    QAbstractButton* pButton(int iIndex) const;

    /// Shows the variable's value.
    virtual void vLoad() {}
    /// Shows the message, then puts the focus on the field with its text selected.
    void vRefuse(const QString& sMessage, MessageIcon icon = MessageIcon::Warning) const;

protected:
    /// Takes the widget's value into the variable; or answers why not.
    virtual QString sStore() { return {}; }
    /// Follows live limits and lists.
    virtual void vRefreshWidget() {}
    /// A subclass calls this when the user has changed the widget.
    void vEdited();
    /// Runs the handlers of a change; for a variable that has changed although the field refuses its text.
    void vChanged();
    /// Neither hidden nor disabled within its form.
    bool bIsInReach() const;
    /// Before a list takes another item: false when the form refuses a field and the item is to stay.
    bool bMayChange() const;
    /// Why the widget's text cannot be taken, found without taking it; empty when it can.
    virtual QString sFault() const { return {}; }
    /// Shows the last good value again, and gives it to the variable.
    virtual void vRestore() {}

private:
    friend class CForm;
    /// True when the field has been shown or hidden.
    bool bRefresh();

    CForm* m_pForm = nullptr;
    QWidget* m_pWidget;
    QLabel* m_pLabel = nullptr;
    QLabel* m_pUnit = nullptr;
    std::optional<CLive<QString>> m_label;
    CLive<QString> m_unit;
    QString m_sToolTip;
    bool m_bUnitInToolTip = false;
    std::function<bool()> m_enabled;
    std::function<bool()> m_visible;
    std::vector<std::function<void()>> m_onChange;
    std::vector<std::function<QString()>> m_checks;
    bool m_bAlwaysChecked = false;
    bool m_bTakenWhenTheFormFits = false;
};
