// The design intent of a pattern kind when the host keeps, with it, the list of the definitions the
// copies keep (the host's switch for patterns of lists), on the kind's scene (KindScene): the list
// the pattern keeps, as an earlier edit would have left it, its generation tool, the pattern made a
// pattern of a list of items; and the flows every kind plays alike on its design-intent box. A kind
// gives its list's key, its scene of a list (the item Pad.1 built on Sketch.1, a reference of the
// kind, its own sketch Inner.1 and Sketch.2 of the geometrical set, in that order), its pattern's
// design intent and its box as the panel shows it and as the user checks it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/features/pattern.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARShownPanels.h"

template <class KindScene>
class PatternDesignIntentListScene : public KindScene {
 protected:
  void SetUp() override {
    KindScene::SetUp();
    MakeListScene(true);
  }
  void TearDown() override {
    prt_pattern_1n = 0;
    KindScene::TearDown();
  }

  // ---- What the kind gives ------------------------------------------------------------------------
  // The kind's scene of a list, the host's switch as asked (the session reset of the scene puts it
  // back to its default).
  virtual void MakeListScene(bool listKept) = 0;
  virtual QARSpecAttrKey ListKey() const = 0;
  virtual int DesignIntent() const = 0;
  virtual bool BoxChecked() const = 0;
  virtual bool BoxOffered() const = 0;
  virtual void CheckTheBox(bool on) = 0;

  // ---- The list -----------------------------------------------------------------------------------
  // The names of the definitions the pattern keeps with its design intent, in order ("(none)" for
  // an entry that is no object).
  std::vector<std::string> KeptList() const {
    std::vector<std::string> kept;
    QARISpecAttrAccess_var access(this->pattern);
    const QARSpecAttrKey key = ListKey();
    for (int k = 1; access && k <= access->GetListSize(key); ++k)
      if (const QARISpecObject_var entry = access->GetSpecObjectFromList(key, k))
        kept.push_back(entry->GetName().str());
      else
        kept.push_back("(none)");
    return kept;
  }
  // The list of the features of those names as an earlier edit would have left it.
  void SetKeptListInModel(const std::vector<const char*>& kept) const {
    this->pattern->SetAttribute(ListKey().str(), QARSpecObjectList{});
    QARISpecAttrAccess_var access(this->pattern);
    for (const char* name : kept) access->AppendSpecObject(ListKey(), this->Named(name));
    ASSERT_EQ(KeptList().size(), kept.size());
  }
  bool HasGenerationTool() const {
    QARISpecAttrAccess_var access(this->pattern);
    return access && access->GetObject(QARKeySetVelmor::GetKeyPatternGenerTool());
  }
  // The pattern made a pattern of a list of the items of those names.
  void MakeListOfItems(const std::vector<const char*>& items) const {
    QARIPrtPattern_var common(this->pattern);
    QARIPrtPatternObj_var side(this->pattern);
    ASSERT_EQ(common->SetListMode(1), S_OK);
    for (const char* item : items) ASSERT_EQ(side->AppendToList(QARISpecObject_var(this->Named(item))), S_OK);
    ASSERT_TRUE(common->GetListFlag());
  }
  static std::vector<std::string> ItemAndItsSketches() { return {"Pad.1", "Sketch.1", "Sketch.2"}; }

  // ---- The flows ----------------------------------------------------------------------------------
  // Checked: the item first, then the sketches it is built on in their order, leaving out what is
  // no sketch and its own sketch, each kept, none replacing the one before; a generation tool is
  // made. The next edit shows the box checked.
  void ExpectCheckingKeepsTheItemThenItsSketchesWithAGenerationTool() {
    this->OpenEdit();
    ASSERT_TRUE(BoxOffered());
    ASSERT_FALSE(BoxChecked());
    ASSERT_TRUE(KeptList().empty());
    CheckTheBox(true);
    EXPECT_TRUE(BoxChecked());
    EXPECT_EQ(DesignIntent(), 1);
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    EXPECT_TRUE(HasGenerationTool());
    this->user->OK();
    EXPECT_FALSE(this->EditRunning());
    EXPECT_TRUE(this->ShownKeys().empty());
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    this->OpenEdit();
    EXPECT_TRUE(BoxChecked());
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    this->user->Cancel();
  }
  // Unchecked: the list is emptied, the box stays usable; checked again, the list is the same as
  // the first time, nothing kept twice.
  void ExpectUncheckingEmptiesTheListAndCheckingAgainKeepsEachOnce() {
    this->OpenEdit();
    CheckTheBox(true);
    ASSERT_EQ(KeptList(), ItemAndItsSketches());
    CheckTheBox(false);
    EXPECT_FALSE(BoxChecked());
    EXPECT_EQ(DesignIntent(), 0);
    EXPECT_TRUE(KeptList().empty());
    EXPECT_TRUE(BoxOffered());
    CheckTheBox(true);
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    this->user->OK();
    EXPECT_EQ(KeptList(), ItemAndItsSketches());
    EXPECT_TRUE(this->ShownKeys().empty());
  }
  // The pattern's item, built on no sketch, is kept alone.
  void ExpectTheItemKeptAlone(const char* item) {
    this->OpenEdit();
    CheckTheBox(true);
    EXPECT_EQ(KeptList(), std::vector<std::string>{item});
    this->user->OK();
    EXPECT_EQ(KeptList(), std::vector<std::string>{item});
    EXPECT_TRUE(this->ShownKeys().empty());
  }
  // Without the host's switch the design intent keeps no list.
  void ExpectWithoutTheSwitchNoListIsKept() {
    MakeListScene(false);
    this->OpenEdit();
    CheckTheBox(true);
    EXPECT_EQ(DesignIntent(), 1);
    EXPECT_TRUE(KeptList().empty());
    EXPECT_FALSE(HasGenerationTool());
    this->user->OK();
    EXPECT_TRUE(KeptList().empty());
  }
  void ExpectCancelTakesTheKeptListBack() {
    const std::string before = QARModelFingerprint(this->box.part);
    const std::vector<std::string> journal = this->Journal();
    this->OpenEdit();
    CheckTheBox(true);
    ASSERT_FALSE(KeptList().empty());
    this->user->Cancel();
    EXPECT_FALSE(this->EditRunning());
    EXPECT_TRUE(KeptList().empty());
    EXPECT_FALSE(HasGenerationTool());
    EXPECT_EQ(QARModelFingerprint(this->box.part), before);
    EXPECT_EQ(this->Journal(), journal);
  }
  // A pattern of a list (Pad.1 and Boss) offers the design intent by what its kept list holds: one
  // solid and any number of sketches, yes; two solids, no.
  void ExpectAPatternOfAListOffersTheBoxByTheSolidsOfItsKeptList() {
    struct Case {
      const char* name;
      std::vector<const char*> kept;
      bool offered;
    };
    const Case cases[] = {
        {"one solid", {"Pad.1"}, true},
        {"one solid and two sketches", {"Pad.1", "Sketch.1", "Sketch.2"}, true},
        {"two solids and a sketch", {"Pad.1", "Boss", "Sketch.1"}, false},
        {"two solids", {"Boss", "Pad.1"}, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      MakeListScene(true);
      MakeListOfItems({"Pad.1", "Boss"});
      SetKeptListInModel(c.kept);
      this->OpenEdit();
      EXPECT_EQ(BoxOffered(), c.offered);
      EXPECT_TRUE(this->ShownKeys().empty());
      this->user->Cancel();
    }
  }
  // Both panels keep the same definitions, in the same order.
  void ExpectBothPanelsKeepTheSameList() {
    std::string models[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      this->generation = widget ? Generation::Widget : Generation::Classic;
      MakeListScene(true);
      this->OpenEdit();
      CheckTheBox(true);
      this->user->OK();
      EXPECT_EQ(KeptList(), ItemAndItsSketches());
      models[widget] = QARModelFingerprintWithoutDisplay(this->box.part);
    }
    EXPECT_EQ(models[1], models[0]);
  }
};
