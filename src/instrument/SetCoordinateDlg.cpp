#include "instrument/SetCoordinateDlg.h"

#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "instrument/Strings.h"
#include "libs/utility/Table.h"

#include <QPainter>

namespace
{
enum Column
{
    kNumberColumn,
    kXColumn,
    kYColumn
};

/// The stage from above, with the holder and the points. Y grows upwards.
class CStagePicture : public QWidget
{
public:
    explicit CStagePicture(const CXYStageParam& stage) : m_stage(stage) { setFixedSize(290, 280); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF plot(34.5, 10.5, 240, 240);
        const CDoubleRange travel = CXYStageParam::GetStageRange();
        const double dScale = plot.width() / travel.dSpan();
        const auto At = [&](double dX, double dY) {
            return plot.bottomLeft() + QPointF(dX - travel.dLow, travel.dLow - dY) * dScale;
        };

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const double dMark : {travel.dLow, travel.dLow + travel.dSpan() / 2, travel.dHigh})
        {
            const QString sMark = QString::number(static_cast<int>(dMark));
            painter.drawText(QRectF(At(dMark, travel.dLow) + QPointF(-20, 4), QSizeF(40, 20)), Qt::AlignHCenter, sMark);
            painter.drawText(QRectF(At(travel.dLow, dMark) - QPointF(45, 10), QSizeF(40, 20)),
                             Qt::AlignRight | Qt::AlignVCenter, sMark);
        }
        painter.fillRect(plot, Qt::white);
        const QRectF holder = CXYStageParam::GetSamplefolderRect(m_stage.m_iSampleHolder);
        painter.fillRect(QRectF(At(holder.left(), holder.bottom()), At(holder.right(), holder.top())),
                         QColor(0x00, 0xB0, 0x50));
        painter.setPen(Qt::black);
        painter.drawRect(plot);

        constexpr double kArm = 4;
        painter.setPen(QPen(QColor(0xFF, 0xC0, 0x00), 2));
        for (const auto [x, y] : m_stage.m_coords)
        {
            painter.drawLine(At(x - kArm, y), At(x + kArm, y));
            painter.drawLine(At(x, y - kArm), At(x, y + kArm));
        }
    }

private:
    const CXYStageParam& m_stage;
};

CColInfo CoordinateColumn(const QString& sTitle, const CDoubleRange& range)
{
    return {.sTitle = sTitle,
            .bEditable = true,
            .range = range,
            .iDecimals = kCoordinateDecimals,
            .bMayBeEmpty = true,
            .dWidth = 2};
}

SFileDialog CoordinateFileDialog(QWidget* pParent)
{
    return {.filters = {{IDS_COORDINATE_FILES, ".txt"}}, .pParent = pParent};
}
} // namespace

CSetCoordinateDlg::CSetCoordinateDlg(CXYStageParam stage, QWidget* pParent)
    : CDialog("XY coordinates", pParent, HelpTopic::XYCoordinates), m_stage(std::move(stage)),
      m_iListedHolder(m_stage.m_iSampleHolder), m_pTable(new CTable), m_pPicture(new CStagePicture(m_stage))
{
    m_pTable->vSetMaxNumRows(CXYStageParam::kMaxPoints);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setMinimumWidth(320);
    connect(m_pTable, &CTable::CellEdited, this, [this] { vReadGrid(); });

    CForm& columns = Form().Columns(1);
    CForm& list = columns.Group({}, 1);
    list.Add(m_pTable, 1);
    vAddListButtons(list);
    CForm& holder = columns.Group();
    CField& holderList = AddHolderFields(holder, m_iListedHolder);
    holderList.OnChange([this, &holderList] {
        OnHolderChanged();
        holderList.vLoad();
    });
    holder.Add(m_pPicture);
    vShowPoints(m_stage.m_coords);
}

void CSetCoordinateDlg::vAddListButtons(CForm& form)
{
    const auto bHasRoom = [this] { return m_pTable->rowCount() < CXYStageParam::kMaxPoints; };
    CForm& rows = form.Inline();
    rows.Button("&Insert", [this] { vInsertRow(true); }).EnabledIf(bHasRoom);
    rows.Button("&Add", [this] { vInsertRow(false); }).EnabledIf(bHasRoom);
    rows.Button("&Delete", [this] { OnDelete(); }).EnabledIf([this] { return m_pTable->rowCount() > 0; });
    CForm& lists = form.Inline();
    lists.Button("Set &matrix", [this] { OnSetMatrix(); });
    lists.Button("&Load", [this] { OnLoad(); });
    lists.Button("&Save", [this] { OnSave(); });
}

void CSetCoordinateDlg::vShowPoints(const std::vector<CDoublePt>& points)
{
    m_pTable->vDeleteEditCtrl();
    m_pTable->vSetColumns(
        {{}, CoordinateColumn(IDS_X_COORDINATE, Holder().rangeX), CoordinateColumn(IDS_Y_COORDINATE, Holder().rangeY)});
    for (const auto [x, y] : points)
        m_pTable->iInsertRow(-1, {QString(), sFixed(x, kCoordinateDecimals), sFixed(y, kCoordinateDecimals)});
    m_pTable->scrollToTop();
    vReadGrid();
}

void CSetCoordinateDlg::vReadGrid()
{
    m_stage.m_coords.clear();
    for (int iRow = 0; iRow < m_pTable->rowCount(); ++iRow)
    {
        m_pTable->vSetCellText(iRow, kNumberColumn, QString::number(iRow + 1));
        const std::optional<double> x = ParseNumber(m_pTable->GetCellText(iRow, kXColumn));
        const std::optional<double> y = ParseNumber(m_pTable->GetCellText(iRow, kYColumn));
        if (x && y)
            m_stage.m_coords.push_back({*x, *y});
    }
    m_pPicture->update();
    Form().vRefresh();
}

bool CSetCoordinateDlg::bIsComplete()
{
    if (!m_pTable->bKillEditCtrl())
        return false;
    vReadGrid();
    for (int iRow = 0; iRow < m_pTable->rowCount(); ++iRow)
    {
        for (const int iColumn : {kXColumn, kYColumn})
        {
            if (ParseNumber(m_pTable->GetCellText(iRow, iColumn)))
                continue;
            vWarn(IDS_ENTER_THE_NUMBERS);
            m_pTable->vSetFocusEditCtrl(iRow, iColumn);
            return false;
        }
    }
    return true;
}

int CSetCoordinateDlg::iSelectedRow() const
{
    const std::vector<int> rows = m_pTable->SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void CSetCoordinateDlg::OnOK()
{
    if (bIsComplete())
        EndDialog(true);
}

void CSetCoordinateDlg::vInsertRow(bool bAtSelection)
{
    if (!m_pTable->bKillEditCtrl())
        return;
    const int iRow = m_pTable->iInsertRow(bAtSelection ? iSelectedRow() : -1);
    vReadGrid();
    m_pTable->scrollTo(m_pTable->model()->index(iRow, kXColumn));
}

void CSetCoordinateDlg::OnDelete()
{
    const int iRow = iSelectedRow();
    if (iRow < 0 || !m_pTable->bKillEditCtrl())
        return;
    m_pTable->iDeleteRows(iRow, 1);
    const int iShown = std::min(iRow, m_pTable->rowCount() - 1);
    m_pTable->setCurrentCell(iShown, kXColumn);
    // Also where the cell was already current, as the last row is when the row after it goes.
    m_pTable->scrollTo(m_pTable->model()->index(iShown, kXColumn));
    vReadGrid();
}

void CSetCoordinateDlg::OnLoad()
{
    const auto choice = AskOpenFile(CoordinateFileDialog(this));
    if (!choice)
        return;
    try
    {
        if (const auto points = ParseCoordinateFile(ReadFile(choice->sPath), Holder()))
            return vShowPoints(*points);
    }
    catch (const CFileException&)
    {
        // Told in the same words as a bad line.
    }
    vWarn(IDS_COORDINATE_FILE_UNREADABLE.Format(choice->sPath));
}

void CSetCoordinateDlg::OnSave()
{
    if (!bIsComplete())
        return;
    if (const auto choice = AskSaveFile(CoordinateFileDialog(this)))
        bReportingErrors([&] { vWriteFile(choice->sPath, CoordinateFileBytes(m_stage.m_coords)); });
}

void CSetCoordinateDlg::OnSetMatrix()
{
    if (CSetCoordMatrixDlg dialog(Holder(), this); dialog.DoModal())
        vShowPoints(dialog.Points());
}

void CSetCoordinateDlg::OnHolderChanged()
{
    if (m_iListedHolder == m_stage.m_iSampleHolder)
        return;
    if (Ask(IDS_ASK_CLEAR_COORDINATES) == Answer::Yes)
    {
        m_stage.m_iSampleHolder = m_iListedHolder;
        return vShowPoints({});
    }
    m_iListedHolder = m_stage.m_iSampleHolder;
}

CSetCoordMatrixDlg::CSetCoordMatrixDlg(const SSamplefolder& holder, QWidget* pParent)
    : CDialog("Coordinate (matrix designation)", pParent, HelpTopic::CoordinateMatrix),
      m_startX(AddAxis("Enter x coordinate", m_x, holder.rangeX)),
      m_startY(AddAxis("Enter y coordinate", m_y, holder.rangeY))
{
}

CField& CSetCoordMatrixDlg::AddAxis(const QString& sTitle, SMatrixAxis& axis, const CDoubleRange& range)
{
    axis = {range.dLow, range.dHigh};
    CForm& group = Form().Group(sTitle);
    CForm& ends = group.Inline("Start and end of measurement range:");
    CField& start = ends.Ranged({}, axis.dStart, range.dLow, range.dHigh, kCoordinateDecimals);
    ends.Ranged("-", axis.dEnd, range.dLow, range.dHigh, kCoordinateDecimals).Unit("mm");
    group.Ranged("Number of measurement points:", axis.iCount, 2, 11);
    return start;
}

void CSetCoordMatrixDlg::OnOK()
{
    if (!UpdateData())
        return;
    for (const auto& [pAxis, pStart] : {std::pair(&m_x, &m_startX), std::pair(&m_y, &m_startY)})
        if (dRoundDigits(pAxis->dEnd - pAxis->dStart, kCoordinateDecimals) < 1)
            return pStart->vRefuse(IDS_MATRIX_TOO_SHORT);
    EndDialog(true);
}
