// What the split and partition scenarios share: the box part with, in a geometrical set, a plane
// and surfaces to split it by; an open editor, a recording journal and the session records; the
// user and the panel generation a test asks for. The acts name the controls of either panel, so
// that one script plays on both; the readers give what the feature, the panels, the side arrows
// and the journal show.
//
// The split's own interfaces are read here only (Splitting, Side, Extrapolation, Limit, SplitType,
// Volumes), so that the scenarios depend on them in one place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../../surfacepanel/SurfaceCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/features/split.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARSideArrows.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTreeSearch.h"
#include "testkit/QARUserGestures.h"

// A control of the split's panel, by its name in each generation.
using SplitControl = QARPanelControl;
inline constexpr SplitControl kElementField{"SplitSurface", "SplittingElementSelector"};
inline constexpr SplitControl kVolumesField{"SplitVolume", "VolumeToPartitionSelector"};
inline constexpr SplitControl kExtrapolation{"ExtrapolationCombo", "ExtrapolationTypeCombo"};
inline constexpr SplitControl kLimit{"LimitCombo", "LimitTypeCombo"};
inline constexpr SplitControl kCreationNodes{"CreationActivation", "CreationNodesCheckBox"};
inline constexpr SplitControl kAutoPartitioning{"AutoPartitioning", "AutoPartitioningCheckBox"};

// The split's journal methods; what the project writes beyond them, so that a macro rebuilds the
// feature, is left out where a test reads this vocabulary.
inline const std::set<std::string> kSplitMethods{"AddNewSplit", "put_Surface", "put_SplitSide"};

class SplitScene : public SurfaceCommandScene {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    MakeScene();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session: the box part (100 x 50 x 20), and in the geometrical set "Elements" the plane
  // "Plane.1" at half the box's height, the one-face surface "Surface.1" at the same height and
  // the two-face surface "Surface.2"; Pad.1 current, the editor open, the journal recording.
  void MakeScene() {
    user.reset();
    box = QARStartBoxPartSession();
    elements = QARAddGeometricalSet(box.part, "Elements");
    QARSceneBuilder::AddPlane("Plane.1", elements, HalfHeight());
    QARAddSurface(elements, "Surface.1",
                  QARMathPlane(QARMathPoint(-10, -10, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0)), 120, 70);
    AddStripSurface("Surface.2", 2);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARStartRecordedUser(box.part);
  }
  static QARMathPlane HalfHeight() {
    return QARMathPlane(QARMathPoint(0, 0, 10), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0));
  }
  // A surface named name in "Elements" made of count planar faces "Face.1", "Face.2", ... in a
  // row along x, each 10 wide and 70 deep, at z = 10 facing up: face i spans x from 10 (i - 1) - 10
  // to 10 i - 10, its middle at x = 10 i - 15.
  QARSpecObject* AddStripSurface(const char* name, int count) const {
    QARBody* sheet = QARSceneBuilder::StripBody(count, 10);
    QARSpecObject* surface = QARAddTestFeature(elements, "GSMFeature", name);
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(sheet));
    QARSceneBuilder::SetUpToDate(surface);
    return surface;
  }
  static double StripFaceMiddle(int face) { return 10.0 * face - 15.0; }

  // ---- Starting and ending ------------------------------------------------------------------------
  // The command started by its dictionary name with the argument a command header gives it:
  // "PART" a split in the part, "MANIFOLD" a partition, "Split" what the UI factory passes; null
  // for none, as the host starts a command by its name alone.
  QARCommand* Start(const char* argument) {
    QARSetVidDisplayRequired(Widget());
    started = argument ? user->Start("QARPrtModifySplitCom", argument) : user->Start("QARPrtModifySplitCom");
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  QARCommand* StartSplit() { return Start("PART"); }
  QARCommand* StartPartition() { return Start("MANIFOLD"); }
  // The edit of the split (its edit extension) with the panel generation of the test.
  QARCommand* Edit() override {
    QARSetVidDisplayRequired(Widget());
    started = user->Edit(SplitName());
    EXPECT_NE(Definition(), nullptr);
    return started;
  }
  // A split made and validated through the user's acts, on the plane, then the command's panel
  // left as the host shows it next time.
  void MakeSplitOnPlane(int clicksOnArrows = 0) {
    StartSplit();
    user->Pick("Plane.1");
    for (int i = 0; i < clicksOnArrows; ++i) ClickArrow();
    user->OK();
    ASSERT_FALSE(Running());
  }

  // ---- The user's acts on either panel ------------------------------------------------------------
  // A volume picked in the view: a face of the volume that the pick meets.
  void PickVolume(const char* faceLabel, const char* owner = "Pad.1") { user->PickCell("face", faceLabel, owner); }
  // The user asks that the listed volume at position (from 1) leave the list.
  void RemoveVolume(int position) { ASSERT_TRUE(QARRemoveListed(kVolumesField, Widget(), position)); }
  // The user asks that the listed volume at position (from 1) be replaced by the next one picked.
  void ReplaceVolume(int position) { ASSERT_TRUE(QARReplaceListed(kVolumesField, Widget(), position)); }

  // ---- What the model holds -----------------------------------------------------------------------
  // The splits of the part, in tree order.
  std::vector<QARSpecObject*> Splits() const { return QARFeaturesOfType(box.part, "Split"); }
  QARSpecObject* SplitFeature() const {
    const std::vector<QARSpecObject*> splits = Splits();
    return splits.empty() ? nullptr : splits.back();
  }
  std::string SplitName() const { return SplitFeature() ? SplitFeature()->GetName().str() : std::string(); }
  QARISplit_var Split() const { return QARISplit_var(SplitFeature()); }
  QARIPrtSplit_var PrtSplit() const { return QARIPrtSplit_var(SplitFeature()); }
  QARBaseUnknown* Splitting() const {
    QARISplit_var split = Split();
    return split ? split->GetSplittingElement().get() : nullptr;
  }
  int Side() const { return Split() ? Split()->GetSplitSide() : -1; }
  int Extrapolation() const {
    int type = -1;
    if (QARISplit_var split = Split()) split->GetExtrapolationType(type);
    return type;
  }
  int Limit() const {
    int type = -1;
    if (QARIPrtSplit_var split = PrtSplit()) split->GetLimitType(type);
    return type;
  }
  int SplitType() const {
    int type = -1;
    if (QARIPrtSplit_var split = PrtSplit()) split->GetSplitType(type);
    return type;
  }
  std::vector<QARBaseUnknown*> Volumes() const {
    std::vector<QARBaseUnknown*> volumes;
    if (QARIPrtSplit_var split = PrtSplit()) {
      const QARListValQARISpecObject_var all = split->GetVolumes();
      for (int i = 1; i <= all.Size(); ++i) volumes.push_back(all[i].get());
    }
    return volumes;
  }
  // An integer attribute of the split ("AutoPartitioningMode", "ForceCreation"); -1 without it.
  int Attribute(const char* name) const {
    QARSpecObject* split = SplitFeature();
    return split && split->HasAttribute(name) ? split->GetInteger(name, -1) : -1;
  }
  // The level of the split's algorithm modification the next edit reads, as an older release
  // would have left it.
  void SetSplitLevel(int level) const { SplitFeature()->SetAttribute("CreationLevel.ModifSplit1", level); }
  // Whether the splitting element is the feature of that name, or a face of its result.
  bool SplitsBy(const char* feature) const {
    QARBaseUnknown* element = Splitting();
    QARSpecObject* named = box.part->FindByName(feature);
    if (!element || !named) return false;
    if (element == static_cast<QARBaseUnknown*>(named)) return true;
    QARListValQARBaseUnknown_var cells;
    if (QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIBRepAccess_var access{cells[c].get()};
          access && access->GetSpecObject().get() == static_cast<QARISpecObject*>(named))
        return true;
    return false;
  }

  // ---- The side arrows ----------------------------------------------------------------------------
  // The side arrows of the running definition command; null when it has none.
  // Whether the view shows side arrows: the handle is shown and has some.

  // ---- What the panels show -----------------------------------------------------------------------
  // Whether the panel has that control at all (a layout without it).
  // The element the splitting-element field shows; null for none.
  QARBaseUnknown* ShownElement() const {
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelector>(kElementField.widget);
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kElementField.classic);
    return field ? field->GetShownElement() : nullptr;
  }
  // The volumes the volumes field lists; -1 without the field.
  int VolumesShown() const { return QARShownListedCount(kVolumesField, Widget()); }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The split's own calls from the item at position first (from 1), each without its receiver
  // ("put_SplitSide 1" of "split1.put_SplitSide 1"), the numbers of automation names left out
  // ("put_Surface ref(plane#)").
  static std::vector<std::string> SplitCalls(int first = 1) {
    std::vector<std::string> calls;
    const std::vector<std::string> lines = Journal();
    for (int i = first; i <= QARMacroJournal::GetItemCount(); ++i) {
      QARCallTrac2* item = QARMacroJournal::GetItem(i);
      if (!item || !kSplitMethods.count(item->GetMethod())) continue;
      const std::string& line = lines[static_cast<size_t>(i - 1)];
      const size_t at = line.find(item->GetMethod());
      calls.push_back(std::regex_replace(line.substr(at), std::regex("([A-Za-z])[0-9]+"), "$1#"));
    }
    return calls;
  }
  // The split's methods alone, in order.
  static std::vector<std::string> SplitMethods(int first = 1) { return QARJournalCalls(kSplitMethods, first); }
  // The whole journal from the item at position first, the numbers of automation names left out.
  static std::string JournalFrom(int first) { return QARJournalSince(static_cast<size_t>(first - 1)); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // The text of the n-th window shown (from 1) whose key is key; empty when there is none.
  static std::string ShownTextOf(const char* key, int n = 1) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key && --n == 0) return record.text;
    return {};
  }

  QARSpecObject* elements = nullptr;
};

// The scene played with each panel generation.
class SplitScenarioTest : public QARGenerationTest<SplitScene> {};
