// What the fillet command scenarios share: the box part opened in an editor with the macro
// journal recording, a geometrical set holding a seamed box (a surface-design feature whose top
// has one smooth edge) and a second one, and the starts of the launchers by dictionary name with a
// context string as the host passes it; the definition commands they drive are the library's own.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class FilletCreationLauncher;
class QARCommand;
class QARPrtModifyBaseFilletCommand;
class QARZVNUISelectorMulti;

class FilletScenarioTest : public QARSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the command registered under name, made with the context string (null: none).
  QARCommand* Start(const char* name, const char* context);
  // The resource files of command as the host looks its texts up: from index 0 until the chain
  // answers an empty name.
  static std::vector<std::string> ResourceChain(QARCommand* command);
  bool IsRunning(QARCommand* command) const;
  // The fillets of the part's trees (every kind), by name.
  std::vector<std::string> Fillets() const;
  QARSpecObject* Fillet(const char* name) const;
  // The journal lines since SetUp.
  std::vector<std::string> Journal() const;
  // The keys of the errors shown in the session's blocking windows, in order.
  std::vector<std::string> ShownErrorKeys() const;
  int HighlightedCount() const;
  int SelectedCount() const;
  // The launcher last started while it runs, and the definition command it drives; null otherwise.
  FilletCreationLauncher* Launcher() const;
  QARPrtModifyBaseFilletCommand* Definition() const;
  // The fillet the definition command works on: the launcher's, once handed over; else null.
  QARISpecObject_var HandedFillet() const;
  // The multi-selection field of that name in the definition command's panel; null without one.
  QARZVNUISelectorMulti* PanelList(const char* name) const;
  // The labels of the cells the objects designate ("?" for one that designates none), and the
  // names of the objects.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& objects);
  static std::vector<std::string> Names(const QARListValQARISpecObject_var& objects);
  // The label of the cell each face designates, "" for a face not given.
  static std::vector<std::string> FaceLabels(std::initializer_list<QARISpecObject_var> faces);
  // The names of the fillet's limiting elements.
  static std::vector<std::string> LimitingNames(const QARISpecObject_var& fillet);
  // The journal lines, and the keys of the errors shown, after the first ones.
  std::vector<std::string> JournalSince(size_t lines) const;
  std::vector<std::string> ErrorsSince(size_t shown) const;
  // Ends the running definition command as the user would: OK or Cancel in its panel.
  void PressOK();
  void PressCancel();

  QARTestBoxPart box{};
  QARSpecObject* surfaces = nullptr;  // "Geometrical Set.1"
  QARSpecObject* seamed = nullptr;    // "Surface.1" in it: the seamed box
  QARSpecObject* other = nullptr;     // "Surface.2" in it: a plain box

 private:
  QARCommand* started_ = nullptr;
};
