#include "framework/Form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace
{
enum Column
{
    kLabelColumn,
    kWidgetColumn,
    kUnitColumn,
    kSpareColumn,
    kColumns
};

/// Number edits and lists share one width and have their unit behind them; other widgets take the rest of the row.
bool bIsNarrow(const QWidget* pWidget)
{
    return qobject_cast<const QAbstractSpinBox*>(pWidget) || qobject_cast<const QComboBox*>(pWidget) ||
           qobject_cast<const QLabel*>(pWidget) || qobject_cast<const QPushButton*>(pWidget);
}
} // namespace

CForm::CForm(QWidget* pParent) : QWidget(pParent), m_pGrid(new QGridLayout(this))
{
    m_pGrid->setContentsMargins({});
    m_pGrid->setHorizontalSpacing(8);
    m_pGrid->setVerticalSpacing(6);
}

CForm::CForm(CForm& parent, Flow flow) : CForm()
{
    m_pRoot = parent.m_pRoot;
    m_flow = flow;
}

CForm::~CForm()
{
    // The widgets outlive their fields for a moment, and must not call them.
    for (QObject* pChild : findChildren<QObject*>())
        pChild->blockSignals(true);
}

CField& CForm::Add(const QString& sLabel, QWidget* pWidget)
{
    return Place(sLabel, std::make_unique<CField>(pWidget), 0);
}

CField& CForm::Add(QWidget* pWidget, int iStretch)
{
    return Place({}, std::make_unique<CField>(pWidget), iStretch);
}

CField& CForm::Add(const QString& sLabel, std::unique_ptr<CField> pField, int iStretch)
{
    return Place(sLabel, std::move(pField), iStretch);
}

CForm& CForm::Group(const QString& sTitle, int iStretch)
{
    return Nest(Flow::Rows, {}, sTitle, iStretch);
}

CForm& CForm::Columns(int iStretch)
{
    return Nest(Flow::Columns, {}, {}, iStretch);
}

CForm& CForm::Inline(const QString& sLabel)
{
    return Nest(Flow::Inline, sLabel, {}, 0);
}

CForm& CForm::EnabledIf(std::function<bool()> test)
{
    m_pOwnField->EnabledIf(std::move(test));
    return *this;
}

CForm& CForm::VisibleIf(std::function<bool()> test)
{
    m_pOwnField->VisibleIf(std::move(test));
    return *this;
}

void CForm::vLoad()
{
    m_pRoot->m_bLoaded = true;
    // The field that is being typed in keeps its text.
    for (const auto& pField : m_pRoot->m_fields)
        if (pField.get() != m_pRoot->m_pEditedField)
            pField->vLoad();
    vRefresh();
}

bool CForm::bUpdate(bool bSave)
{
    if (bSave)
        return bStore();
    vLoad();
    return true;
}

bool CForm::bStore()
{
    if (!m_pRoot->m_bLoaded)
        vLoad();
    vRefresh();
    for (const auto& pField : m_pRoot->m_fields)
    {
        if (!pField->m_bAlwaysChecked && !pField->bIsInReach())
            continue;
        QString sError = pField->sStore();
        for (const auto& check : pField->m_checks)
            if (sError.isEmpty())
                sError = check();
        if (!sError.isEmpty())
        {
            pField->vRefuse(sError);
            return false;
        }
    }
    return true;
}

void CForm::vRefresh()
{
    if (!m_pRoot->m_bLoaded)
        return;
    // Twice, because a list that loses its value moves to another, on which an earlier field may depend.
    bool bShownChanged = false;
    for (int iPass = 0; iPass < 2; ++iPass)
        for (const auto& pField : m_pRoot->m_fields)
            bShownChanged |= pField->bRefresh();
    m_pRoot->vAlignLabels();
    if (bShownChanged)
        emit m_pRoot->shownChanged();
}

void CForm::vAlignLabels()
{
    const auto iWidestLabel = [](const CForm& form) {
        int iWidest = 0;
        for (int iRow = 0; iRow < form.m_iPlaced; ++iRow)
        {
            const QLayoutItem* pItem = form.m_pGrid->itemAtPosition(iRow, kLabelColumn);
            if (pItem && pItem != form.m_pGrid->itemAtPosition(iRow, kWidgetColumn))
                iWidest = std::max(iWidest, pItem->sizeHint().width());
        }
        return iWidest;
    };
    std::vector<CForm*> boxes;
    int iWidth = 0;
    for (CForm* pNested : m_nested)
    {
        pNested->vAlignLabels();
        auto* pBox = qobject_cast<QGroupBox*>(pNested->parent());
        const int iOwnWidth = m_flow == Flow::Rows && pBox && pBox->isVisibleTo(this) ? iWidestLabel(*pNested) : 0;
        if (iOwnWidth > 0)
            boxes.push_back(pNested);
        iWidth = std::max(iWidth, iOwnWidth);
    }
    for (CForm* pBox : boxes)
        if (pBox->m_pGrid->columnMinimumWidth(kLabelColumn) != iWidth)
            pBox->m_pGrid->setColumnMinimumWidth(kLabelColumn, iWidth);
}

CField& CForm::Place(const QString& sLabel, std::unique_ptr<CField> pField, int iStretch)
{
    CField& field = *m_pRoot->m_fields.emplace_back(std::move(pField));
    QWidget* pWidget = field.m_pWidget;
    field.m_pForm = m_pRoot;
    if (!sLabel.isEmpty())
    {
        field.m_pLabel = new QLabel(sLabel, this);
        field.m_pLabel->setTextFormat(Qt::PlainText);
        field.m_pLabel->setBuddy(pWidget);
    }
    const bool bNarrow = bIsNarrow(pWidget) && (field.m_pLabel || !qobject_cast<QLabel*>(pWidget));
    if (bNarrow || m_flow == Flow::Inline)
    {
        field.m_pUnit = new QLabel(this);
        field.m_pUnit->hide();
    }
    if (m_flow == Flow::Rows)
        vPlaceInRow(field, bNarrow, iStretch);
    else
        vPlaceBeside(field, iStretch);
    return field;
}

void CForm::vPlaceInRow(const CField& field, bool bNarrow, int iStretch)
{
    const int iRow = m_iPlaced++;
    QWidget* pWidget = field.m_pWidget;
    if (field.m_pLabel)
    {
        const bool bTall = pWidget->sizeHint().height() > 2 * fontMetrics().lineSpacing() + 4;
        m_pGrid->addWidget(field.m_pLabel, iRow, kLabelColumn, bTall ? Qt::AlignTop : Qt::AlignVCenter);
    }
    const int iFirst = field.m_pLabel ? kWidgetColumn : kLabelColumn;
    if (bNarrow && field.m_pLabel)
    {
        m_pGrid->addWidget(pWidget, iRow, kWidgetColumn);
        m_pGrid->addWidget(field.m_pUnit, iRow, kUnitColumn);
    }
    else if (bNarrow)
    {
        m_pGrid->addWidget(pWidget, iRow, kLabelColumn, 1, kUnitColumn, Qt::AlignLeft);
        m_pGrid->addWidget(field.m_pUnit, iRow, kUnitColumn);
    }
    else
        m_pGrid->addWidget(pWidget, iRow, iFirst, 1, kColumns - iFirst);

    // Spare height goes to the rows that ask for it, or else below the last.
    m_bStretches |= iStretch > 0;
    m_pGrid->setColumnStretch(kSpareColumn, 1);
    m_pGrid->setRowStretch(iRow, iStretch);
    m_pGrid->setRowStretch(iRow + 1, m_bStretches ? 0 : 1);
}

void CForm::vPlaceBeside(const CField& field, int iStretch)
{
    const bool bInline = m_flow == Flow::Inline;
    if (bInline && field.m_pWidget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding)
        iStretch = std::max(iStretch, 1);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{field.m_pLabel, field.m_pWidget, field.m_pUnit})
    {
        if (!pWidget)
            continue;
        m_pGrid->addWidget(pWidget, 0, m_iPlaced);
        m_pGrid->setColumnStretch(m_iPlaced++, pWidget == field.m_pWidget ? iStretch : 0);
    }
    m_bStretches |= iStretch > 0;
    if (bInline)
        m_pGrid->setColumnStretch(m_iPlaced, m_bStretches ? 0 : 1);
    if (bInline && !focusProxy() && field.m_pWidget->focusPolicy() != Qt::NoFocus)
        setFocusProxy(field.m_pWidget);
}

CForm& CForm::Nest(Flow flow, const QString& sLabel, const QString& sTitle, int iStretch)
{
    auto* pForm = new CForm(*this, flow);
    m_nested.push_back(pForm);
    QWidget* pOuter = pForm;
    if (!sTitle.isEmpty())
    {
        pOuter = new QGroupBox(sTitle);
        (new QGridLayout(pOuter))->addWidget(pForm);
    }
    pForm->m_pOwnField = &Place(sLabel, std::make_unique<CField>(pOuter), iStretch);
    return *pForm;
}

void vBringIntoSight(const QWidget& widget, QRect part)
{
    if (part.isNull())
        part = widget.rect();
    for (QWidget* pOuter = widget.parentWidget(); pOuter; pOuter = pOuter->parentWidget())
    {
        auto* pScroll = qobject_cast<QScrollArea*>(pOuter);
        if (!pScroll || !pScroll->widget() || !pScroll->widget()->isAncestorOf(&widget))
            continue;
        const QRect inArea(widget.mapTo(pScroll->widget(), part.topLeft()), part.size());
        pScroll->ensureVisible(inArea.center().x(), inArea.center().y(), inArea.width() / 2 + 1,
                               inArea.height() / 2 + 1);
    }
}
