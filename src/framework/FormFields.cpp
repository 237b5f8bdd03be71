// The kinds of field that a form makes.

#include "framework/Form.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace
{
template <class T>
class CNumberField : public CField
{
public:
    CNumberField(T& value, CLive<double> lowest, CLive<double> highest, CLive<int> decimals)
        : CField(new CNumberEdit), m_edit(*pWidget<CNumberEdit>()), m_value(value), m_lowest(std::move(lowest)),
          m_highest(std::move(highest)), m_decimals(std::move(decimals))
    {
        QObject::connect(&m_edit, &CNumberEdit::edited, [this] {
            // What was typed so far may have been a number on the way to one that is refused: the value goes back
            // to the one it had before the typing.
            if (!bHoldsValue() && !bSame(m_value, m_accepted))
            {
                m_value = m_accepted;
                m_shown = m_value;
                vChanged();
            }
            vEdited();
        });
        // A value is whole when the analyst leaves the field or spins it.
        const auto vAccept = [this] {
            if (bHoldsValue())
                m_accepted = m_value;
        };
        QObject::connect(&m_edit, &CNumberEdit::editingFinished, vAccept);
        QObject::connect(&m_edit, &CNumberEdit::stepped, vAccept);
    }

    void vLoad() override
    {
        m_iDecimals = m_decimals();
        m_edit.vSetRange(m_lowest(), m_highest(), m_iDecimals);
        m_shown = m_value;
        m_accepted = m_value;
        const QSignalBlocker quiet(m_edit);
        if (m_shown)
            m_edit.vSetValue(*m_shown);
        else
            m_edit.vSetText({});
        m_sShownText = m_edit.text();
    }

private:
    QString sStore() override
    {
        const auto typed = m_edit.Value();
        if (!bHoldsValue())
            return m_edit.sError();
        if (std::exchange(m_sShownText, m_edit.text()) == m_edit.text() && m_shown == m_value &&
            m_shown >= m_lowest() && m_shown <= m_highest())
            return {};
        if constexpr (std::is_arithmetic_v<T>)
            m_value = static_cast<T>(*typed);
        else
            m_value = typed;
        m_shown = m_value;
        return {};
    }

    void vRefreshWidget() override
    {
        const bool bIsNaN = m_shown && std::isnan(*m_shown);
        if ((m_shown != m_value && !bIsNaN) || m_iDecimals != m_decimals())
            vLoad();
        else
            m_edit.vSetRange(m_lowest(), m_highest(), m_iDecimals);
    }

    QString sFault() const override { return bHoldsValue() ? QString() : m_edit.sError(); }
    // While the text is refused the variable keeps the value from before the typing.
    void vRestore() override { vLoad(); }

    static bool bSame(const T& a, const T& b)
    {
        const auto bIsNaN = [](const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                return std::isnan(static_cast<double>(value));
            else
                return value && std::isnan(*value);
        };
        return a == b || (bIsNaN(a) && bIsNaN(b));
    }

    bool bHoldsValue() const
    {
        return m_edit.Value() || (std::is_same_v<T, std::optional<double>> && m_edit.text().trimmed().isEmpty());
    }

    CNumberEdit& m_edit;
    T& m_value;
    T m_accepted{}; ///< The value before the text that is being typed.
    CLive<double> m_lowest;
    CLive<double> m_highest;
    CLive<int> m_decimals;
    std::optional<double> m_shown;
    QString m_sShownText;
    int m_iDecimals = 0;
};

/// A field whose widget can show every value of its variable.
template <class T>
class CPlainField : public CField
{
public:
    /// The widget shows shown(value), and the field takes its text back only when that was edited.
    CPlainField(QWidget* pWidget, T& value, std::function<T()> get, std::function<void(const T&)> set,
                std::function<T(const T&)> shown)
        : CField(pWidget), m_value(value), m_get(std::move(get)), m_set(std::move(set)), m_shown(std::move(shown))
    {
    }

    using CField::vEdited;
    void vLoad() override
    {
        m_good = m_value;
        vRefreshWidget();
    }

private:
    QString sStore() override
    {
        if (T edited = m_get(); edited != Shown(m_value))
            m_value = std::move(edited);
        return {};
    }

    void vRestore() override
    {
        if (m_value == m_good)
            return;
        m_value = m_good;
        vRefreshWidget();
        vChanged();
    }

    void vRefreshWidget() override
    {
        const QSignalBlocker quiet(pWidget());
        if (T shown = Shown(m_value); m_get() != shown)
            m_set(shown);
    }

    T Shown(const T& value) const { return m_shown ? m_shown(value) : value; }

    T& m_value;
    T m_good{}; ///< The value that the field was given.
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
    std::function<T(const T&)> m_shown;
};

template <class T, class Widget>
std::unique_ptr<CField> pBind(Widget* pWidget, T& value, auto get, auto set, auto changed,
                              std::function<T(const T&)> shown = {})
{
    auto pField = std::make_unique<CPlainField<T>>(pWidget, value, std::bind_front(get, pWidget),
                                                   std::bind_front(set, pWidget), std::move(shown));
    QObject::connect(pWidget, changed, [pField = pField.get()] { pField->vEdited(); });
    return pField;
}

std::function<QString()> LengthCheck(const QString& sValue, int iMaxLength)
{
    return [&sValue, iMaxLength] {
        return iMaxLength > 0 && sValue.size() > iMaxLength ? IDS_ENTER_SHORTER_TEXT.Format(iMaxLength) : QString();
    };
}

/// Wrapping a word that is longer than the line costs the square of its length, so a text that has one, such as a
/// comment of a damaged file, is broken anywhere instead.
void vShowWrapped(QPlainTextEdit* pEdit, const QString& sText)
{
    constexpr qsizetype kLongestWord = 500;
    qsizetype nRun = 0;
    const bool bHasLongWord = std::ranges::any_of(sText, [&](QChar c) {
        nRun = c.isSpace() ? 0 : nRun + 1;
        return nRun > kLongestWord;
    });
    pEdit->setWordWrapMode(bHasLongWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    pEdit->setPlainText(sText);
}

/// The position of the selected value, which becomes the first item if it is not listed.
int iSettle(const CForm::SSelection& selection)
{
    if (selection.get() < 0 && !selection.texts().isEmpty())
        selection.set(0);
    return selection.get();
}

class CListField : public CField
{
public:
    explicit CListField(CForm::SSelection selection)
        : CField(new QComboBox), m_list(*pWidget<QComboBox>()), m_selection(std::move(selection))
    {
        m_list.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_list.setMaxVisibleItems(20);
        QObject::connect(&m_list, &QComboBox::currentIndexChanged, [this](int iIndex) {
            if (iIndex < 0)
                return;
            if (!bMayChange())
            {
                vLoad();
                return;
            }
            m_selection.set(iIndex);
            vEdited();
        });
    }

    void vLoad() override { vRefreshWidget(); }

private:
    void vRefreshWidget() override
    {
        const QSignalBlocker quiet(m_list);
        if (QStringList texts = m_selection.texts(); texts != m_texts)
        {
            m_texts = std::move(texts);
            m_list.clear();
            for (const QString& sText : std::as_const(m_texts))
                m_list.addItem(sShortened(sText, kMostInChooser));
        }
        m_list.setCurrentIndex(iSettle(m_selection));
    }

    QComboBox& m_list;
    CForm::SSelection m_selection;
    QStringList m_texts;
};

class CRadioField : public CField
{
public:
    CRadioField(CForm::SSelection selection, Qt::Orientation orientation)
        : CField(new QWidget), m_group(*new QButtonGroup(pWidget())), m_selection(std::move(selection))
    {
        auto* pLayout =
            new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, pWidget());
        pLayout->setContentsMargins({});
        for (const QString& sText : m_selection.texts())
        {
            auto* pButton = new QRadioButton(sText);
            m_group.addButton(pButton, pLayout->count());
            pLayout->addWidget(pButton);
        }
        if (orientation == Qt::Horizontal)
            pLayout->addStretch();
        QObject::connect(&m_group, &QButtonGroup::idToggled, [this](int iIndex, bool bOn) {
            if (!bOn)
                return;
            m_selection.set(iIndex);
            vEdited();
        });
    }

    void vLoad() override { vRefreshWidget(); }

private:
    void vRefreshWidget() override
    {
        const QSignalBlocker quiet(m_group);
        if (QAbstractButton* pButton = m_group.button(iSettle(m_selection)))
            pButton->setChecked(true);
    }

    QButtonGroup& m_group;
    CForm::SSelection m_selection;
};

/// A value, which may come from a file: it takes no more width than a long line, and shows what fits in the width
/// that it is given, line by line. With word wrap, it shows the start of a long text, wrapped.
class CFittedLabel : public QLabel
{
public:
    void vSetText(const QString& sText)
    {
        QStringList lines = sShortened(sText, kMostKept).split('\n');
        if (lines.size() > kMostLines)
            lines = lines.first(kMostLines - 1) << QString(QChar(0x2026));
        if (lines == m_lines)
            return;
        m_lines = std::move(lines);
        vFit();
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        if (wordWrap())
            return QLabel::sizeHint();
        const QFontMetrics metrics = fontMetrics();
        const int iWidest = kWidestLine * metrics.averageCharWidth();
        int iWidth = 0;
        for (const QString& sLine : m_lines)
            iWidth = std::max(iWidth, std::min(iAdvanceUpTo(metrics, sLine, iWidest), iWidest));
        const QMargins margins = contentsMargins();
        return {iWidth + margins.left() + margins.right() + 2 * margin(),
                int(m_lines.size()) * metrics.lineSpacing() + margins.top() + margins.bottom() + 2 * margin()};
    }
    QSize minimumSizeHint() const override
    {
        if (wordWrap())
            return QLabel::minimumSizeHint();
        // A value as short as a number or a date is never cut; only a long text gives way to its neighbours.
        constexpr int kNeverCut = 24;
        return {std::min(sizeHint().width(), kNeverCut * fontMetrics().averageCharWidth()), sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QLabel::resizeEvent(pEvent);
        vFit();
    }

private:
    static constexpr int kWidestLine = 80;
    static constexpr int kMostLines = 12;
    static constexpr qsizetype kMostKept = 4000;
    static constexpr qsizetype kMostWrapped = 300;

    void vFit()
    {
        if (wordWrap())
        {
            setText(sShortened(m_lines.join('\n'), kMostWrapped));
            return;
        }
        const int iWidth = std::max(contentsRect().width() - 2 * margin(), 0);
        QStringList shown;
        const QFontMetrics metrics = fontMetrics();
        // The metrics' elision takes a text that measures its width to be too long.
        for (const QString& sLine : std::as_const(m_lines))
            shown << (iAdvanceUpTo(metrics, sLine, iWidth) <= iWidth ? sLine
                                                                     : sElided(metrics, sLine, Qt::ElideRight, iWidth));
        setText(shown.join('\n'));
    }

    QStringList m_lines;
};

/// A value, fitted to its place.
class CValueDisplay : public CField
{
public:
    explicit CValueDisplay(CLive<QString> text) : CField(new CFittedLabel), m_text(std::move(text))
    {
        pWidget<QLabel>()->setTextFormat(Qt::PlainText);
    }

private:
    void vRefreshWidget() override { pWidget<CFittedLabel>()->vSetText(m_text()); }

    CLive<QString> m_text;
};

/// A note of the program's own, which wraps its long lines.
class CTextDisplay : public CField
{
public:
    explicit CTextDisplay(CLive<QString> text) : CField(new QLabel), m_text(std::move(text))
    {
        pWidget<QLabel>()->setTextFormat(Qt::PlainText);
    }

private:
    void vRefreshWidget() override
    {
        constexpr int kLongestLine = 80;
        const QString sText = sShortened(m_text(), kMostInMessage);
        pWidget<QLabel>()->setText(sText);
        pWidget<QLabel>()->setWordWrap(
            std::ranges::any_of(sText.split('\n'), [](const QString& sLine) { return sLine.size() > kLongestLine; }));
    }

    CLive<QString> m_text;
};
} // namespace

CField& CForm::Ranged(const QString& sLabel, int& iValue, CLive<int> lowest, CLive<int> highest)
{
    return Add(sLabel, std::make_unique<CNumberField<int>>(iValue, lowest, highest, 0));
}

CField& CForm::Ranged(const QString& sLabel, double& dValue, CLive<double> lowest, CLive<double> highest,
                      CLive<int> decimals)
{
    return Add(sLabel, std::make_unique<CNumberField<double>>(dValue, lowest, highest, decimals));
}

CField& CForm::Ranged(const QString& sLabel, std::optional<double>& value, CLive<double> lowest, CLive<double> highest,
                      CLive<int> decimals)
{
    return Add(sLabel, std::make_unique<CNumberField<std::optional<double>>>(value, lowest, highest, decimals));
}

CField& CForm::Text(const QString& sLabel, QString& sValue, int iMaxLength)
{
    auto* pEdit = new QLineEdit;
    pEdit->setMinimumWidth(20 * pEdit->fontMetrics().averageCharWidth());
    if (iMaxLength > 0)
        pEdit->setMaxLength(iMaxLength);
    return Add(sLabel, pBind(pEdit, sValue, &QLineEdit::text, &QLineEdit::setText, &QLineEdit::textChanged));
}

CField& CForm::MultiLine(const QString& sLabel, QString& sValue, int iMaxLength)
{
    auto* pEdit = new QPlainTextEdit;
    pEdit->setTabChangesFocus(true);
    pEdit->setFixedHeight(5 * pEdit->fontMetrics().lineSpacing());
    // A comment of a damaged file may be far longer than anyone types, and costs in layout what it is long. The edit
    // shows the start and the end of it, and the text stays as it is unless it is edited.
    constexpr qsizetype kMostShown = 2'000;
    return Add(sLabel,
               pBind<QString>(pEdit, sValue, &QPlainTextEdit::toPlainText, &vShowWrapped, &QPlainTextEdit::textChanged,
                              [](const QString& sText) { return sShortened(sText, kMostShown); }))
        .Check(LengthCheck(sValue, iMaxLength));
}

CField& CForm::Check(const QString& sText, bool& bValue)
{
    return Add({},
               pBind(new QCheckBox(sText), bValue, &QCheckBox::isChecked, &QCheckBox::setChecked, &QCheckBox::toggled));
}

CField& CForm::Value(const QString& sLabel, CLive<QString> text)
{
    CField& field = Add(sLabel, std::make_unique<CValueDisplay>(std::move(text)));
    field.pWidget<QLabel>()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return field;
}

CField& CForm::Note(CLive<QString> text)
{
    return Add({}, std::make_unique<CTextDisplay>(std::move(text)));
}

CField& CForm::Button(const QString& sText, std::function<void()> handler)
{
    auto* pButton = new QPushButton(sText);
    pButton->setAutoDefault(false);
    connect(pButton, &QPushButton::clicked, this, [pForm = QPointer(this), handler = std::move(handler)] {
        handler();
        if (pForm)
            pForm->vRefresh();
    });
    return Add(pButton);
}

CField& CForm::AddList(const QString& sLabel, SSelection selection)
{
    return Add(sLabel, std::make_unique<CListField>(std::move(selection)));
}

CField& CForm::AddRadios(const QString& sLabel, SSelection selection, Qt::Orientation orientation)
{
    return Add(sLabel, std::make_unique<CRadioField>(std::move(selection), orientation));
}
