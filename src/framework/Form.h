#pragma once

#include "framework/Field.h"

#include <QWidget>

#include <algorithm>
#include <memory>

class QGridLayout;

/// The items of a list or of radio buttons: each text with the value that it stands for.
template <class T>
using CChoices = std::vector<std::pair<QString, T>>;

/// Aligned fields, each bound to a variable in one line:
///     Form().Choice("&Function type:", m_iFunctionType, {"Mean", "Median"});
///     Form().Ranged("&Width:", m_dWidth, 0.1, 20.0, 1).Unit("nm").VisibleIf([this] { return m_iFunctionType == 0; });
/// A variable follows its widget as soon as that holds a valid value, so rules can be written on the variables; bind
/// a working copy where Cancel must change nothing. Labels are used as they stand, with their colon and mnemonic.
class CForm : public QWidget
{
    Q_OBJECT

public:
    explicit CForm(QWidget* pParent = nullptr);
    ~CForm() override;

    CField& Ranged(const QString& sLabel, int& iValue, CLive<int> lowest, CLive<int> highest);
    /// A value that the user leaves alone keeps the decimals that are not shown.
    CField& Ranged(const QString& sLabel, double& dValue, CLive<double> lowest, CLive<double> highest,
                   CLive<int> decimals = CNumberEdit::kFreeDecimals);
    /// May be left empty.
    CField& Ranged(const QString& sLabel, std::optional<double>& value, CLive<double> lowest, CLive<double> highest,
                   CLive<int> decimals = CNumberEdit::kFreeDecimals);
    /// iMaxLength 0 sets no limit.
    CField& Text(const QString& sLabel, QString& sValue, int iMaxLength = 0);
    CField& MultiLine(const QString& sLabel, QString& sValue, int iMaxLength = 0);
    CField& Check(const QString& sText, bool& bValue);

    /// A drop-down list whose value, an int or an enum, is the item's position.
    template <class T>
    CField& Choice(const QString& sLabel, T& value, const QStringList& items)
    {
        return ChoiceOf(sLabel, value, ByPosition<T>(items));
    }
    /// A drop-down list of any values. A value that is not in the list becomes the first one.
    template <class T>
    CField& ChoiceOf(const QString& sLabel, T& value, std::type_identity_t<CChoices<T>> items)
    {
        return LiveChoice(sLabel, value, [items] { return items; });
    }
    /// The same with a list that depends on other fields.
    template <class T>
    CField& LiveChoice(const QString& sLabel, T& value, std::type_identity_t<std::function<CChoices<T>()>> items)
    {
        return AddList(sLabel, Select(value, std::move(items)));
    }
    /// Radio buttons whose value is the button's position.
    template <class T>
    CField& Radios(const QString& sLabel, T& value, const QStringList& items,
                   Qt::Orientation orientation = Qt::Vertical)
    {
        return RadiosOf(sLabel, value, ByPosition<T>(items), orientation);
    }
    template <class T>
    CField& RadiosOf(const QString& sLabel, T& value, std::type_identity_t<CChoices<T>> items,
                     Qt::Orientation orientation = Qt::Vertical)
    {
        return AddRadios(sLabel, Select<T>(value, [items] { return items; }), orientation);
    }

    /// A text that cannot be edited, beside a label.
    CField& Value(const QString& sLabel, CLive<QString> text);
    /// A text across the form.
    CField& Note(CLive<QString> text);
    CField& Button(const QString& sText, std::function<void()> handler);
    /// Any widget, which the form then owns: beside a label, or across the form and taking its share of spare room.
    CField& Add(const QString& sLabel, QWidget* pWidget);
    CField& Add(QWidget* pWidget, int iStretch = 0);
    /// A field of a class of one's own.
    CField& Add(const QString& sLabel, std::unique_ptr<CField> pField, int iStretch = 0);

    // Nested forms. Their fields are loaded and checked with this one's, in the order they were made.

    /// In a titled box; without a title, in none.
    CForm& Group(const QString& sTitle = {}, int iStretch = 0);
    /// Its groups and widgets stand side by side, each from the top.
    CForm& Columns(int iStretch = 0);
    /// Its fields and buttons stand in one row, beside the label if there is one.
    CForm& Inline(const QString& sLabel = {});
    /// For a nested form as a whole.
    CForm& EnabledIf(std::function<bool()> test);
    CForm& VisibleIf(std::function<bool()> test);

    /// Shows all variables.
    void vLoad();
    /// Checks the fields in order and stores them. At the first bad one it says why, puts the focus there and fails.
    bool bStore();
    /// bStore with true; vLoad with false, which always succeeds.
    bool bUpdate(bool bSave);
    /// Applies the rules and live values again. A change by the user does that by itself.
    void vRefresh();

    /// The fields of a list or radio buttons see their items through this.
    struct SSelection
    {
        std::function<QStringList()> texts;
        std::function<int()> get; ///< -1 when the value is not listed.
        std::function<void(int)> set;
    };

signals:
    /// The user has changed a field. Only the outermost form says so.
    void changed();
    /// The rules have shown or hidden fields.
    void shownChanged();

private:
    friend class CField;
    enum class Flow
    {
        Rows,
        Columns,
        Inline
    };

    template <class T>
    static CChoices<T> ByPosition(const QStringList& items)
    {
        CChoices<T> choices;
        for (const QString& sItem : items)
            choices.emplace_back(sItem, static_cast<T>(choices.size()));
        return choices;
    }
    template <class T>
    static SSelection Select(T& value, std::function<CChoices<T>()> items)
    {
        return {[items] {
                    QStringList texts;
                    for (const auto& item : items())
                        texts << item.first;
                    return texts;
                },
                [items, &value] {
                    const CChoices<T> choices = items();
                    const auto found = std::ranges::find(choices, value, &std::pair<QString, T>::second);
                    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
                },
                [items, &value](int iIndex) { value = items().at(iIndex).second; }};
    }

    CForm(CForm& parent, Flow flow);
    CField& AddList(const QString& sLabel, SSelection selection);
    CField& AddRadios(const QString& sLabel, SSelection selection, Qt::Orientation orientation);
    CField& Place(const QString& sLabel, std::unique_ptr<CField> pField, int iStretch);
    void vPlaceInRow(const CField& field, bool bNarrow, int iStretch);
    void vPlaceBeside(const CField& field, int iStretch);
    CForm& Nest(Flow flow, const QString& sLabel, const QString& sTitle, int iStretch);
    /// Boxes that stand above one another share the width of their labels, so that their fields line up.
    void vAlignLabels();

    CForm* m_pRoot = this;
    Flow m_flow = Flow::Rows;
    QGridLayout* m_pGrid;
    CField* m_pOwnField = nullptr;    ///< The field that this nested form is in its parent.
    CField* m_pEditedField = nullptr; ///< Set while the handlers of a change run.
    int m_iPlaced = 0;
    bool m_bStretches = false;
    bool m_bLoaded = false;
    std::vector<CForm*> m_nested;
    std::vector<std::unique_ptr<CField>> m_fields;
};

/// Scrolls what holds the widget, such as the fields of a dialog that the screen cannot hold, so that this part of the
/// widget, all of it by default, is in sight.
void vBringIntoSight(const QWidget& widget, QRect part = {});
