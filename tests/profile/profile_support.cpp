// The profile tests' pad command and fixture.
#include "profile_support.h"

#include "qar/path.h"

namespace profiletest {

PadCommand::PadCommand(QARSpecObject* pad)
    : QARPrtModifySketchBasedFeatureCmd("PadCommand", 0),
      pad_(pad),
      panel_(new QARDlgDialog(this, "PadPanel", QARDlgWndBtnOK | QARDlgWndBtnCancel)) {}

// The dialog is not deleted on the spot: the request leaves that to the next processing of delayed
// destructions.
PadCommand::~PadCommand() { panel_->RequestDelayedDestruction(); }

void PadCommand::BuildGraph() {
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  GetInitialPanelState("Edit");
}

void ProfileTest::SetUp() {
  DefinitionCommandTest::SetUp();
  // The mode is kept from one command to the next: every test starts as after loading.
  QARPrtModifyProfileCom::SetSubElementMode(1);
  // The handle ends with this method, so the raw profile pointer stays valid only as long as the
  // pad keeps its child.
  QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create("Profile", "Profile.1"));
  box.pad->InsertChild(made.get());
  profile = made.get();
  sketch2 = QARAddSketch(box.body, "Sketch.2", QARMathPlane({0, 0, 20}, {1, 0, 0}, {0, 1, 0}), 10.0, 10.0);
}

// The pad's command must start first, as the profile command runs stacked on it. Each call
// overwrites pad and command, so Panel, Lines and State then speak of the latest start.
QARPrtModifyProfileCom* ProfileTest::Start() {
  pad = new PadCommand(box.pad);
  QARCommandSelector::Get().StartCommand(pad);
  command = new QARPrtModifyProfileCom(1, QARISpecObject_var(profile), QARCommandModeShared);
  QARCommandSelector::Get().StartCommand(command);
  return command;
}

// A failed assertion leaves only this helper and the calling test runs on. Whether the pick was
// accepted is not checked, so tests look at its effect.
void ProfileTest::PickEdge(QARSpecObject* owner, const char* edge) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(owner, edge));
  ASSERT_TRUE(path);
  QARCommandSelector::Get().OfferPick(path.get());
}

void ProfileTest::PickFeature(QARSpecObject* object) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(object));
  QARCommandSelector::Get().OfferPick(path.get());
}

void ProfileTest::ClickLine(int line) { ASSERT_TRUE(Panel()->GetList()->SelectLine(line)); }

// Turns the edge at the end of the pick path into a feature that refers to it. The result is not
// yet in the profile: the caller passes it to AddElement.
QARSpecObject_var ProfileTest::SubElement(QARSpecObject* sketch, const char* edge) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sketch, edge));
  QARISpecObject_var reference =
      QARIFeaturize_var(path->GetLeafElement())->FeaturizeR(QARISpecObject_var(sketch), MfPermanentBody);
  return QARSpecObject_var(QARSpecObject::From(reference.get()));
}

// Reads the profile's attribute and not the panel, so a test can compare the model with what Lines
// shows.
std::vector<std::string> ProfileTest::Elements() const {
  std::vector<std::string> names;
  for (const auto& element : profile->GetObjectList("Elements")) names.push_back(spinetest::NameOf(element.get()));
  return names;
}

std::vector<std::string> ProfileTest::Lines() const {
  std::vector<std::string> lines;
  QARDlgMultiList* list = Panel()->GetList();
  for (int line = 0; line < list->GetLineCount(); ++line)
    lines.push_back(list->GetColumnItem(0, line).str() + "|" + list->GetColumnItem(1, line).str());
  return lines;
}

}  // namespace profiletest
