// What the tests of the journal an edge fillet's edit start writes share: the journal's lines by
// method, and a fixture that replays an edit's journal on a part changed the same way.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "LostInputScene.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARTestParts.h"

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
  // The journal from the 1-based position first on, replayed on a fresh box part on which build
  // (a function of the part) makes the scene again: the fillet build made there.
  template <class Build>
  QARSpecObject* ReplayedOnFreshPart(size_t first, Build build) const {
    QARSpecObject* replayed = nullptr;
    QARReplayJournalOnAFreshScene(this->box.part,
                                  [&replayed, &build] {
                                    const QARTestBoxPart fresh = QARBuildBoxPart();
                                    replayed = build(fresh);
                                    return fresh.part;
                                  },
                                  {.first = static_cast<int>(first)});
    return replayed;
  }
};
