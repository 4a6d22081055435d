// What the tests of the journal an edge fillet's edit start writes share: the features that
// designate cells of a solid, the journal's lines by method, and a fixture that renews the session
// for each panel generation, so that each run names its objects as the first did.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "testkit/QARTestParts.h"

// A feature designating the cell of that label of solid.
inline QARISpecObject_var FeatureOf(QARSpecObject* solid, const char* label) {
  QARPathElement* cell = QARPickPathOfCell(solid, label);
  QARISpecObject_var feature = QARIFeaturize_var(cell->GetLeafElement())->Featurize(MfTemporaryBody);
  cell->Release();
  return feature;
}

// The journal's lines by their method.
inline std::vector<std::string> Methods(const std::vector<std::string>& lines) {
  std::vector<std::string> methods;
  for (const std::string& line : lines) {
    const size_t dot = line.find('.');
    methods.push_back(line.substr(dot + 1, line.find(' ') - dot - 1));
  }
  return methods;
}

// Base, an edge fillet command fixture, with a new session per panel generation.
template <class Base>
class EditStartJournalTest : public Base {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    Base::TearDown();
  }
  // A new session, with the widget panel asked for when widget.
  void Restart(bool widget) {
    TearDown();
    this->SetUp();
    QARSetVidDisplayRequired(widget);
  }
  // The journal's lines from the 1-based position first on.
  static std::vector<std::string> JournalFrom(size_t first) {
    const std::vector<std::string> all = QARMacroJournal::GetLines();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first - 1), all.end());
  }
  // The journal from the 1-based position first on, replayed on a fresh box part on which build
  // (a function of the part) makes the scene again: the fillet build made there.
  template <class Build>
  QARSpecObject* ReplayedOnFreshPart(size_t first, Build build) const {
    const QARMacroScript script = QARMacroScript::Capture(this->box.part, static_cast<int>(first));
    const QARTestBoxPart fresh = QARBuildBoxPart();
    QARSpecObject* replayed = build(fresh);
    EXPECT_EQ(script.Replay(fresh.part), "");
    return replayed;
  }
};
