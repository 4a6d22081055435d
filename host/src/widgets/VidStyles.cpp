// Style files: the widget classes a style may name, and the reading of a template (from the
// session's text for the file, else from the file found along the resource path).
#include "qar/vidstyles.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "WidgetsSession.h"
#include "qar/catalogs.h"
#include "qar/strings.h"
#include "qar/sypintrospection.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"
#include "qar/vidmodels.h"

namespace {

template <class W>
QARVidWidget* Make(QARCommand* father, const QARString& name) {
  return new W(father, name);
}

std::map<std::string, QARVidWidgetMaker>& WidgetClasses() {
  static std::map<std::string, QARVidWidgetMaker> classes = [] {
    // The toolkit's events are made with its classes, so that a style can bind them by name
    // before any code asked for them.
    QARVidCtlButton::Click();
    QARVidCtlButton::CheckStateChanged();
    QARVidCtlBaseCombo::ComboSelect();
    QARVidCtlExpander::Expand();
    QARVidCtlExpander::Collapse();
    QARVidCtlViewerBase::GraphicWindowSwapEvt();
    QARVidCtlAbstractItemsView::SelectionChanged();
    return std::map<std::string, QARVidWidgetMaker>{
        {"QARVidCtl", &Make<QARVidCtl>},
        {"QARVidGPLabel", &Make<QARVidGPLabel>},
        {"QARVidCtlButton", &Make<QARVidCtlButton>},
        {"QARVidCtlCheckBox", &Make<QARVidCtlCheckBox>},
        {"QARVidCtlRadioButton", &Make<QARVidCtlRadioButton>},
        {"QARVidCtlBaseCombo", &Make<QARVidCtlBaseCombo>},
        {"QARVidCtlSimpleCombo", &Make<QARVidCtlSimpleCombo>},
        {"QARVidCtlEditor", &Make<QARVidCtlEditor>},
        {"QARVidCtlProgressBar", &Make<QARVidCtlProgressBar>},
        {"QARVidCtlHeaderedContent", &Make<QARVidCtlHeaderedContent>},
        {"QARVidCtlExpander", &Make<QARVidCtlExpander>},
        {"QARVidCtlTab", &Make<QARVidCtlTab>},
        {"QARVidGPTexturedWidget", &Make<QARVidGPTexturedWidget>},
        {"QARVidGPSquare", &Make<QARVidGPSquare>},
        {"QARVidCtlViewerBase", &Make<QARVidCtlViewerBase>},
        {"QARVidCtl2DViewer", &Make<QARVidCtl2DViewer>},
        {"QARVidCtlListView", &Make<QARVidCtlListView>},
        {"QARVidLayCollection", &Make<QARVidLayCollection>},
        {"QARVidLayGrid", &Make<QARVidLayGrid>},
    };
  }();
  return classes;
}

QARVidStyleTemplate Parse(std::istream& in, const std::string& templateName) {
  QARVidStyleTemplate result;
  std::string section = "Default";  // lines before any header belong to the default template
  std::string line;
  while (std::getline(in, line)) {
    line = QARTrimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = QARTrimmed(line.substr(1, line.size() - 2));
      if (section == templateName) result.found = true;
      continue;
    }
    if (section != templateName) continue;
    if (auto arrow = line.find("->"); arrow != std::string::npos) {
      const std::string source = QARTrimmed(line.substr(0, arrow));
      const auto dot = source.rfind('.');
      if (!QAR_VID_CHECK(dot != std::string::npos, "style binding without an event")) continue;
      result.bindings.push_back(
          {QARTrimmed(source.substr(0, dot)), QARTrimmed(source.substr(dot + 1)), QARTrimmed(line.substr(arrow + 2))});
    } else if (auto equal = line.find('='); equal != std::string::npos) {
      result.children.push_back({QARTrimmed(line.substr(0, equal)), QARTrimmed(line.substr(equal + 1))});
    } else {
      QAR_VID_CHECK(false, "style line not understood");
    }
  }
  // A file without headers is its default template.
  if (templateName == "Default" && (!result.children.empty() || !result.bindings.empty())) result.found = true;
  return result;
}

}  // namespace

void QARVidRegisterWidgetClass(const char* className, QARVidWidgetMaker maker) {
  if (className && maker) WidgetClasses()[className] = maker;
}

QARVidWidget* QARVidMakeWidget(const char* className, QARCommand* father, const QARString& name) {
  if (!className) return nullptr;
  const auto& classes = WidgetClasses();
  if (auto it = classes.find(className); it != classes.end()) return it->second(father, name);
  // A widget class of the library, made by its introspection factory with its default constructor.
  const QARSYPIntrospectionClass* description = QARSYPFindIntrospectionClass(className);
  if (!description || !description->GetFactory()) return nullptr;
  QARVidWidget* widget = description->GetFactory()();
  if (widget) widget->SetFather(father);
  return widget;
}

QARVidStyleTemplate QARVidReadStyle(const QARString& styleFile, const QARString& templateName) {
  WidgetClasses();  // the toolkit's events exist before a template is bound
  const auto& texts = qarwidgets::CurrentSession().styleTexts;
  if (auto it = texts.find(styleFile); it != texts.end()) {
    std::istringstream in(it->second.str());
    return Parse(in, templateName.str());
  }
  const QARString path = QARFindPath(QARString("styles/") + styleFile, QARResourcePath());
  if (path.IsNull()) return {};
  std::ifstream in(path.str());
  return Parse(in, templateName.str());
}
