// The two panel generations of the trim commands: the same gestures journal the same macro and
// make the same part in both; and what the widget panel itself shows: face lists that wait for
// both operands, the Preview button by kind of trim.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TrimScenario.h"

namespace {

class TrimGenerationsTest : public TrimScene {
 protected:
  // The journal and the part a script leaves, played with a panel generation on a fresh scene.
  struct Outcome {
    Strings journal;
    std::string made;
  };
  Outcome Play(Generation played, Scene scene, const std::function<void(TrimGenerationsTest&)>& script) {
    generation = played;
    MakeScene(scene);
    script(*this);
    EXPECT_FALSE(Running());
    return {Journal(), QARModelFingerprintOfWhatWasMade(part)};
  }
};

TEST_F(TrimGenerationsTest, TheSameGesturesJournalTheSameMacroAndMakeTheSamePartInBothGenerations) {
  const struct {
    const char* name;
    Scene scene;
    std::function<void(TrimGenerationsTest&)> script;
  } scripts[] = {
      {"part trim with faces, a withdrawal and an edit", Scene::Bodies,
       [](TrimGenerationsTest& t) {
         t.Start(kCreateTrim);
         t.user->Pick("Body.2");
         t.ListFaces({"Pad.1/Top", "Pad.1/Front"}, {"Pad.2/Lateral"});
         t.RemoveListed(kRemoveField, 1);
         t.user->OK();
         t.Edit(t.LastTrim());
         t.ListFaces({"Pad.1/Bottom"}, {"Pad.2/Lateral"});
         t.user->OK();
       }},
      {"volume trim with its cutting volume changed", Scene::Volumes,
       [](TrimGenerationsTest& t) {
         t.Start(kCreateTrim);
         t.user->Pick("Volume.1");
         t.user->Pick("Volume.2");
         t.ClickField(t.CuttingField());
         t.user->Pick("Volume.3");
         t.ListFaces({"Volume.1/Top"}, {"Volume.3/Lateral"});
         t.user->OK();
       }},
      {"remove lump with faces replaced", Scene::Bodies,
       [](TrimGenerationsTest& t) {
         t.Start(kCreateRemoveLump);
         t.user->Pick("Body.2");
         t.ListFaces({"Pad.2/Top"}, {"Pad.2/Lateral"});
         t.ReplaceListed(kRemoveField, 1);
         if (!t.Widget()) t.ClickField(kRemoveField);
         t.PickFace("Pad.2/Bottom");
         t.user->OK();
       }},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    const Outcome classic = Play(Generation::Classic, s.scene, s.script);
    const Outcome widget = Play(Generation::Widget, s.scene, s.script);
    EXPECT_FALSE(classic.journal.empty());
    EXPECT_EQ(widget.journal, classic.journal);
    EXPECT_EQ(widget.made, classic.made);
  }
}

// Without a macro being recorded the commands write nothing and still make their features.
TEST_F(TrimGenerationsTest, WithoutARecordingMacroNothingIsJournaledAndTheFeaturesAreStillMade) {
  const struct {
    const char* name;
    Scene scene;
    std::function<void(TrimGenerationsTest&)> script;
  } scripts[] = {{"part trim", Scene::Bodies,
                  [](TrimGenerationsTest& t) {
                    t.Start(kCreateTrim);
                    t.user->Pick("Body.2");
                    t.ListFaces({"Pad.1/Top"}, {"Pad.2/Lateral"});
                    t.user->OK();
                  }},
                 {"volume trim", Scene::Volumes,
                  [](TrimGenerationsTest& t) {
                    t.Start(kCreateTrim);
                    t.user->Pick("Volume.1");
                    t.user->Pick("Volume.2");
                    t.user->OK();
                  }},
                 {"remove lump", Scene::Bodies, [](TrimGenerationsTest& t) {
                    t.Start(kCreateRemoveLump);
                    t.user->Pick("Body.2");
                    t.ListFaces({"Pad.2/Top"}, {});
                    t.user->OK();
                  }}};
  for (const Generation played : {Generation::Classic, Generation::Widget}) {
    for (const auto& s : scripts) {
      SCOPED_TRACE(std::string(s.name) + (played == Generation::Classic ? ", classic" : ", widget"));
      generation = played;
      MakeScene(s.scene);
      QARMacroJournal::StopRecording();
      const Strings before = Journal();
      s.script(*this);
      EXPECT_FALSE(Running());
      EXPECT_EQ(Trims().size(), 1u);
      EXPECT_EQ(Journal(), before);
      EXPECT_TRUE(ShownKeysOtherThan("LinearityWarning").empty());
    }
  }
}

// In the widget panel of a trim the face lists wait for both operands: disabled while the volumes
// are picked, open in the definition panel once both fields hold one.
TEST_F(TrimGenerationsTest, TheWidgetsFaceListsOpenOnceBothOperandsAreShown) {
  generation = Generation::Widget;
  MakeScene(Scene::Volumes);
  Start(kCreateTrim);
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_FALSE(Enabled(kRemoveField));
  EXPECT_FALSE(Enabled(kKeepField));
  user->Pick("Volume.1");
  EXPECT_FALSE(Enabled(kRemoveField));
  EXPECT_FALSE(Enabled(kKeepField));
  user->Pick("Volume.2");
  ASSERT_EQ(Trims().size(), 1u);
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_TRUE(Enabled(kRemoveField));
  EXPECT_TRUE(Enabled(kKeepField));
  user->OK();
  EXPECT_FALSE(Running());
}

// The widget's field that takes the next pick holds the focus, and only it: the faces fields in
// their states, and the operand fields, which the widget orders by kind of trim.
TEST_F(TrimGenerationsTest, TheWidgetFocusesTheFieldThatTakesTheNextPick) {
  generation = Generation::Widget;
  for (const Scene scene : {Scene::Bodies, Scene::Volumes}) {
    SCOPED_TRACE(scene == Scene::Bodies ? "bodies" : "volumes");
    MakeScene(scene);
    Start(kCreateTrim);
    if (scene == Scene::Bodies) {
      user->Pick("Body.2");
    } else {
      user->Pick("Volume.1");
      user->Pick("Volume.2");
    }
    ASSERT_EQ(InnerState(), "IntermediateState");
    struct Click {
      const TrimField* field;
      const char* state;
    };
    std::vector<Click> clicks{
        {&kRemoveField, "SecondState"}, {&kKeepField, "ThirdState"}, {&TrimObjectField(), "TrimObject"}};
    // Between bodies the field of the body the trim stands in takes no click.
    if (scene == Scene::Volumes) clicks.push_back({&CuttingField(), "CuttingVolume"});
    for (const Click& click : clicks) {
      SCOPED_TRACE(click.state);
      ClickField(*click.field);
      EXPECT_EQ(InnerState(), click.state);
      for (const TrimField* field : {&kFirstField, &kSecondField, &kRemoveField, &kKeepField})
        EXPECT_EQ(Focused(*field), field == click.field) << field->widget;
    }
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

// The widget panel of a trim offers Preview only outside the union-trim display; that of a remove
// lump always does.
TEST_F(TrimGenerationsTest, TheWidgetOffersPreviewByKindOfTrimAndUnionTrimDisplay) {
  const struct {
    const char* command;
    int unionTrim;
    bool preview;
  } cases[] = {
      {kCreateTrim, 0, true}, {kCreateTrim, 1, false}, {kCreateRemoveLump, 0, true}, {kCreateRemoveLump, 1, true}};
  generation = Generation::Widget;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " prt_uniontrim " + std::to_string(c.unionTrim));
    MakeScene(Scene::Bodies);
    prt_uniontrim = c.unionTrim;
    Start(c.command);
    user->Pick("Body.2");
    ASSERT_EQ(Trims().size(), 1u);
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->HasButton(QARVidButtonOK));
    EXPECT_TRUE(dialog->HasButton(QARVidButtonCancel));
    EXPECT_EQ(dialog->HasButton(QARVidButtonPreview), c.preview);
    user->OK();
    EXPECT_FALSE(Running());
  }
}

}  // namespace
