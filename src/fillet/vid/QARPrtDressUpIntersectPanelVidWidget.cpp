// The widget of the intersected-features panel: its table of candidates, the click that tells the
// command, and the features the command reads back.
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/catalogs.h"
#include "qar/kstselectors.h"

QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtDressUpIntersectPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDressUpIntersectPanelVidWidget, QARPrtDressUpIntersectClickInSelector)

namespace {

const char* const kColumn = "Intersect_Object";
constexpr int kColumnWidth = 120;
constexpr float kListWidth = 120;
constexpr float kListHeight = 138;

}  // namespace

// Init comes first so that the table and the clicked item start null before the template is named
// and can be applied.
QARPrtDressUpIntersectPanelVidWidget::QARPrtDressUpIntersectPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtDressUpIntersectPanelVidWidget.sypstyle", "Default", "");
}

// The style's class factory makes the same widget: the style's own template names this class.
QARPrtDressUpIntersectPanelVidWidget::QARPrtDressUpIntersectPanelVidWidget() {
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtDressUpIntersectPanelVidWidget.sypstyle", "Default", "");
}

QARPrtDressUpIntersectPanelVidWidget::~QARPrtDressUpIntersectPanelVidWidget() {
  Init();
  feature_ = nullptr;
}

// Shared by both constructors and the destructor. It drops the pointers and the reference to the
// clicked item but leaves feature_, which the destructor clears itself.
void QARPrtDressUpIntersectPanelVidWidget::Init() {
  table_ = nullptr;
  father_ = nullptr;
  clickedItem_ = nullptr;
}

void QARPrtDressUpIntersectPanelVidWidget::TemplateDataUpdated() {
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(*this, "DressUpIntersectList");
}

// Needs table_, which TemplateDataUpdated looks up; without it both steps do nothing. The column
// is made before the clicks are subscribed.
void QARPrtDressUpIntersectPanelVidWidget::InitializeWidget() {
  InitializeTable();
  AddEventHandlers();
}

void QARPrtDressUpIntersectPanelVidWidget::InitializeTable() {
  if (!table_) return;
  table_->SetWidgetListSize(QARMathPoint2Df{kListWidth, kListHeight});
  const QARUnicodeString title =
      QARMsgCatalog::BuildMessage("QARPrtDressUpIntersectPanelVidWidget", "Key_ColTitle", nullptr, 0, "");
  // kColumn is the property by which rows are added in AddVidFeatureInIntersectPanel and listed
  // again in GetVidStoredSpecs, so all three must use the same name.
  table_->AddColumnForSelector(title, kColumn, kColumnWidth);
  table_->InitializeAllTitlesOfColumns();
}

void QARPrtDressUpIntersectPanelVidWidget::AddEventHandlers() {
  if (table_)
    QARPrtVidEventSubscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableClickInselector(), this,
                                          &QARPrtDressUpIntersectPanelVidWidget::OnClickInselector);
}

// A right click opens the selector's own menu: the command hears only the plain clicks.
void QARPrtDressUpIntersectPanelVidWidget::OnClickInselector(QARBaseUnknown*, QARSYPEventArgs* args) {
  // The item is kept before the event goes out, so that GetVidSelectedFeature can still answer if
  // the table has lost its current item by then. A click without a current item keeps the former
  // one.
  if (table_ && table_->GetCurrentItem()) clickedItem_ = table_->GetCurrentItem();
  const auto* kstArgs = dynamic_cast<const QARKstEventArgs*>(args);
  // Arguments of another type give an empty text, which counts as a plain click and is sent on.
  const QARUnicodeString text = kstArgs ? kstArgs->GetString() : QARUnicodeString();
  if (text.str() != "RightClick") DispatchNew(QARPrtDressUpIntersectClickInSelector());
}

void QARPrtDressUpIntersectPanelVidWidget::AddVidFeatureInIntersectPanel(QARListValQARISpecObject_var& features) {
  if (!table_) return;
  table_->DeleteAllRows();
  // RemoveDuplicates changes the list it is called on, so it works on a copy. With A, B, A given,
  // the table gets two rows, A and B.
  QARListValQARISpecObject_var distinct = features;
  distinct.RemoveDuplicates();
  for (int i = 1; i <= distinct.Size(); ++i) {
    auto* selector = dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kColumn));
    if (!selector) continue;
    selector->SetSelectorWithoutIndicator();
    selector->SetContextualMenu(QARPrtVidSelectorMenus::SelectedElementMenu());
    selector->SetButtonVisibility(0);
    selector->AddElement(distinct[i].get());
  }
}

void QARPrtDressUpIntersectPanelVidWidget::EmptyVidFeatureInIntersectPanel() {
  if (table_) table_->DeleteAllRows();
}

// The table's current item wins. The kept item is used only without one and is then cleared, so a
// second call in that state returns with feature untouched.
void QARPrtDressUpIntersectPanelVidWidget::GetVidSelectedFeature(QARISpecObject_var& feature) {
  QARBaseUnknown_var item = table_ ? table_->GetCurrentItem() : nullptr;
  if (!item) {
    if (!clickedItem_) return;
    item = clickedItem_;
    clickedItem_ = nullptr;
  }
  // An item that is not a selector also leaves feature as it was.
  if (const auto* selector = dynamic_cast<const QARKstVidSelector*>(item.get()))
    feature = QARISpecObject_var(selector->GetFeatureInSelector());
}

void QARPrtDressUpIntersectPanelVidWidget::GetVidStoredSpecs(QARListValQARISpecObject_var*& features) {
  if (!table_) return;
  // The pointer passed in is overwritten, not deleted, so it must not own a list. With a table the
  // caller gets a list even when there are no rows.
  features = new QARListValQARISpecObject_var();
  const QARListPtr<QARVidWidget> items = table_->GetListOfItemForProperty(kColumn);
  for (int i = 1; i <= items.Size(); ++i) {
    const auto* selector = dynamic_cast<const QARKstVidSelector*>(items[i]);
    if (!selector) continue;
    const QARISpecObject_var feature(selector->GetFeatureInSelector());
    // Selectors without a feature are skipped, so the list can be shorter than the table and a
    // position in it is not a row number.
    if (feature) features->Append(feature);
  }
}
