// CListCtrl over Qt's model/view list: a tree view without branches (a
// report list) over a table model that holds only the item count, the
// columns and the owner's text function.  The view asks the model for the
// cells it paints; with uniform row heights it never measures the rows it
// does not show, so opening, scrolling and refilling cost the same for any
// count.
#include "winlib/ListCtrl.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "winlib/WndImpl.h"

namespace {

// A flat table: only the invisible root has rows and columns, so the view never asks for children.
// The row count, the headings and the per-column formats are its whole state; cell text is fetched
// from m_source only when a cell is asked for.
class CListModel : public QAbstractTableModel {
 public:
  CListModel(QObject* parent, std::shared_ptr<CWnd*> target)
      : QAbstractTableModel(parent), m_pTarget(std::move(target)) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_nCount; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
  }

  // A cell outside the count or the headings gives an empty QVariant, so GetItemText on a missing
  // cell returns an empty string. Alignment is answered even with no source, so cells and headings
  // line up before the owner supplies any text.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= m_nCount || index.column() >= columnCount(QModelIndex())) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(index.column()));
    // The owner's function is asked only while its dialog still has this
    // window: a late repaint of a closing window asks no one.
    if (role != Qt::DisplayRole || !m_source || *m_pTarget == nullptr) return {};
    return ToQString(m_source(index.row(), index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount(QModelIndex())) return {};
    if (role == Qt::DisplayRole) return m_headings[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(section));
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  // The position is clamped so any value works: with two columns, col -5 inserts at 0 and col 99
  // appends at 2. The begin/end pair lets the view shift its existing sections, and the returned
  // value is where the column really went.
  int InsertColumn(int col, const QString& heading, int format) {
    col = std::clamp(col, 0, columnCount(QModelIndex()));
    beginInsertColumns(QModelIndex(), col, col);
    m_headings.insert(m_headings.begin() + col, heading);
    m_formats.insert(m_formats.begin() + col, format);
    endInsertColumns();
    return col;
  }

  // Done as a reset, so cells already painted are asked again from the new function.
  void SetSource(CListCtrl::TextSource source) {
    beginResetModel();
    m_source = std::move(source);
    endResetModel();
  }

  // Done as a reset rather than a data change: the view drops its selection and asks every visible
  // cell afresh, which is what SetItemCount promises. A negative count becomes 0.
  void SetCount(int count) {
    beginResetModel();
    m_nCount = std::max(0, count);
    endResetModel();
  }

 private:
  // Only LVCFMT_RIGHT right-aligns; any other format value falls back to left.
  Qt::Alignment Alignment(int col) const {
    const bool right = m_formats[static_cast<std::size_t>(col)] == LVCFMT_RIGHT;
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }

  // Shared with MakeListView's double-click handler; once it points to null, data stops calling
  // m_source.
  std::shared_ptr<CWnd*> m_pTarget;  // the dialog holding the list
  int m_nCount = 0;
  std::vector<QString> m_headings;
  std::vector<int> m_formats;  // LVCFMT_ per column
  CListCtrl::TextSource m_source;
};

// Null when the window has no impl or its frame is not a QTreeView, so each CListCtrl method below
// then gives its no-window answer (-1, 0, empty or false).
QTreeView* ViewOf(const CWnd* pWnd) {
  CWndImpl* impl = pWnd->GetImpl();
  return impl != nullptr ? qobject_cast<QTreeView*>(impl->m_pFrame.data()) : nullptr;
}

// The static_cast holds because MakeListView installs a CListModel on every view it makes.
CListModel* ModelOf(const CWnd* pWnd) {
  QTreeView* view = ViewOf(pWnd);
  return view != nullptr ? static_cast<CListModel*>(view->model()) : nullptr;
}

}  // namespace

// The model is parented to the view, so it lives exactly as long as the view. An id of -1 sends no
// LVN_ITEMACTIVATE. The double-click lambda keeps its own copy of target and reads it at click
// time, so a double-click after the dialog has let go of the window reaches no one.
QWidget* MakeListView(QWidget* client, const std::shared_ptr<CWnd*>& target, int id) {
  QTreeView* view = new QTreeView(client);
  view->setModel(new CListModel(view, target));
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);  // the rows out of view are never measured
  view->setAllColumnsShowFocus(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTextElideMode(Qt::ElideRight);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Only a column given to SetStretchColumn takes the spare width; the last column is not
  // stretched by default.
  view->header()->setStretchLastSection(false);
  view->header()->setSectionsMovable(false);
  if (id != -1) {
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [target, id](const QModelIndex& index) {
      if (!index.isValid()) return;
      if (CWnd* pWnd = *target) pWnd->OnNotify(id, LVN_ITEMACTIVATE);
    });
  }
  return view;
}

int CListCtrl::GetColumnWidth(int col) const {
  QTreeView* view = ViewOf(this);
  if (view == nullptr || col < 0 || col >= view->header()->count()) return -1;
  return view->header()->sectionSize(col);
}

void CListCtrl::SetStretchColumn(int col) {
  QTreeView* view = ViewOf(this);
  if (view == nullptr || col < 0 || col >= view->header()->count()) return;
  view->header()->setSectionResizeMode(col, QHeaderView::Stretch);
}

int CListCtrl::GetViewWidth() const {
  QTreeView* view = ViewOf(this);
  return view == nullptr ? 0 : view->viewport()->width();
}

int CListCtrl::InsertColumn(int col, const CString& heading, int format, int width) {
  CListModel* model = ModelOf(this);
  if (model == nullptr) return -1;
  const int at = model->InsertColumn(col, ToQString(heading), format);
  // ViewOf cannot be null here, since the model was found through it; a negative width is treated
  // as 0.
  ViewOf(this)->header()->resizeSection(at, std::max(0, width));
  return at;
}

int CListCtrl::GetColumnCount() const {
  CListModel* model = ModelOf(this);
  return model == nullptr ? 0 : model->columnCount(QModelIndex());
}

CString CListCtrl::GetColumnHeading(int col) const {
  CListModel* model = ModelOf(this);
  return model == nullptr ? CString() : FromQString(model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString());
}

void CListCtrl::SetTextSource(TextSource source) {
  if (CListModel* model = ModelOf(this)) model->SetSource(std::move(source));
}

void CListCtrl::SetItemCount(int count) {
  if (CListModel* model = ModelOf(this)) model->SetCount(count);
}

int CListCtrl::GetItemCount() const {
  CListModel* model = ModelOf(this);
  return model == nullptr ? 0 : model->rowCount(QModelIndex());
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  CListModel* model = ModelOf(this);
  if (model == nullptr) return CString();
  // model->index is invalid for a row past the count or a column past the headings, so a list with
  // no columns has no cells, and data then gives an empty string.
  return FromQString(model->data(model->index(item, subItem), Qt::DisplayRole).toString());
}

int CListCtrl::GetSelectionMark() const {
  QTreeView* view = ViewOf(this);
  if (view == nullptr || view->selectionModel() == nullptr) return -1;
  // selectedRows lists rows whose every column is selected; SelectRows with SingleSelection keeps
  // that to at most one row.
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

bool CListCtrl::SetSelectionMark(int item) {
  QTreeView* view = ViewOf(this);
  if (view == nullptr || view->selectionModel() == nullptr) return false;
  if (item == -1) {
    view->selectionModel()->clearSelection();
    return true;
  }
  // Column 0 must exist for the index to be valid, so a list with no columns selects nothing and
  // returns false.
  const QModelIndex index = view->model()->index(item, 0);
  if (!index.isValid()) return false;
  // setCurrentIndex also moves the keyboard's current row; ClearAndSelect with Rows drops any
  // earlier selection and selects the whole row.
  view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

bool CListCtrl::EnsureVisible(int item) {
  QTreeView* view = ViewOf(this);
  if (view == nullptr) return false;
  const QModelIndex index = view->model()->index(item, 0);
  if (!index.isValid()) return false;
  view->scrollTo(index);
  return true;
}

int CListCtrl::GetTopIndex() const {
  QTreeView* view = ViewOf(this);
  if (view == nullptr) return -1;
  // (1, 1) is in viewport coordinates, just inside the top-left corner, so it hits the first row
  // drawn. When nothing lies there but the list has items, 0 is given.
  const QModelIndex top = view->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : (GetItemCount() > 0 ? 0 : -1);
}
