// The scripted user's verbs: commands started, edited and run, picks in the tree and on cells of
// results, the open panel's controls and buttons, handle menus and drags.
#include "testkit/QARScriptedUser.h"

#include <string>
#include <vector>

#include "qar/ccp.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/handles.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/PanelDriver.h"
#include "testkit/QARTestParts.h"
#include "testkit/ScriptFailure.h"

namespace {

// Whether the leaf of a pick is the kind of cell written: a face, an edge or a vertex.
bool IsCellOfKind(QARPathElement& path, const std::string& kind) {
  const bool face = QARPathElement::Answers(path.GetLeafElement(), "QARIRSur");
  const bool edge = QARPathElement::Answers(path.GetLeafElement(), "QARIREdge");
  if (kind == "face") return face;
  if (kind == "edge") return edge;
  // Any kind other than "face" and "edge" is taken as a vertex, recognised as a leaf that answers
  // neither interface.
  return !face && !edge;
}

// The path of the first object of the tree, depth first, whose result holds a cell of that
// label and kind; null when none does.
QARHandle<QARPathElement> FindCell(QARSpecObject* object, const std::string& label, const std::string& kind) {
  // Adopt takes over the reference the new path is born with, so a path that is not returned is
  // released here.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(object, label.c_str()));
  // A cell with the right label but another kind does not end the search; the children are still
  // tried.
  if (path && IsCellOfKind(*path, kind)) return path;
  // The object itself comes before its children, so when two features both have an "Edge.1", the
  // earlier one in tree order wins.
  for (const auto& child : object->GetChildren())
    if (auto found = FindCell(child.get(), label, kind)) return found;
  return {};
}

// The names of the objects below object, depth first, as a script names them.
void CollectNames(QARSpecObject* object, std::vector<std::string>& names) {
  for (const auto& child : object->GetChildren()) {
    // Each name goes in before those below it; the starting object's own name is not listed.
    names.push_back(child->GetName().str());
    CollectNames(child.get(), names);
  }
}

std::vector<std::string> FeatureNames(QARSpecObject* part) {
  std::vector<std::string> names;
  CollectNames(part, names);
  return names;
}

// A pick that no agent of the running commands takes becomes the current selection.
QARDialogAgent* Offer(QARPathElement* path) {
  // When an agent takes the pick, the current selection is left as it was.
  if (QARDialogAgent* taker = QARCommandSelector::Get().OfferPick(path)) return taker;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) {
    // Emptied first, so the pick replaces the selection instead of extending it. Without a current
    // editor the pick goes nowhere.
    editor->GetCSO()->Empty();
    editor->GetCSO()->AddElement(path);
  }
  // Null means that no running command took the pick; it is not a failure.
  return nullptr;
}

}  // namespace

QARCommand* QARScriptedUser::Start(const std::string& dictionaryName) {
  QARCommand* command = QARCommandSelector::Get().StartCommand(dictionaryName.c_str());
  if (!command) throw ScriptFailure("the dictionary makes no command named " + dictionaryName);
  return command;
}

QARCommand* QARScriptedUser::Start(const std::string& dictionaryName, const std::string& argument) {
  QARString text(argument);
  // The argument is passed by address; text lives until this method returns, so it is still valid
  // while the command starts below.
  QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(dictionaryName.c_str(), &text);
  auto* command = dynamic_cast<QARCommand*>(made);
  if (!command) {
    // An object that is not a command will never reach the selector, so its reference is given up
    // here before the throw.
    if (made) made->Release();
    throw ScriptFailure("the dictionary makes no command named " + dictionaryName);
  }
  QARCommand* started = QARCommandSelector::Get().StartCommand(command);
  if (!started) throw ScriptFailure("the command " + dictionaryName + " did not start");
  return started;
}

QARCommand* QARScriptedUser::Edit(const std::string& name) {
  // Feature throws on an unknown name, so the reference is good from here on.
  QARSpecObject& feature = Feature(name);
  QARIEdit_var edit(&feature);
  if (!edit) throw ScriptFailure(name + " has no edit extension");
  // The host edits what the user double-clicked: the feature's path in the tree.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(&feature));
  QARCommand* command = edit->Activate(path.get());
  if (!command) throw ScriptFailure("the edit extension of " + name + " gave no command");
  // The selector's answer is returned as it is, a null included, where Start throws on one.
  return QARCommandSelector::Get().StartCommand(command);
}

// Works like Edit, but through the run-command interface, which is handed the feature itself
// instead of its path in the tree.
QARCommand* QARScriptedUser::Run(const std::string& name) {
  QARSpecObject& feature = Feature(name);
  QARIZVNRunCommand_var run(&feature);
  if (!run) throw ScriptFailure(name + " has no run-command extension");
  QARBaseUnknown_var edited(&feature);
  QARCommand* command = run->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  if (!command) throw ScriptFailure("the run-command extension of " + name + " gave no command");
  return QARCommandSelector::Get().StartCommand(command);
}

QARDialogAgent* QARScriptedUser::Pick(const std::string& name) {
  // The handle keeps the path alive for the offer and releases it on return.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(&Feature(name)));
  return Offer(path.get());
}

QARDialogAgent* QARScriptedUser::PickCell(const std::string& kind, const std::string& label, const std::string& owner) {
  // Without an owner the whole part is searched; with one, that feature and everything below it.
  auto path = FindCell(owner.empty() ? part_ : &Feature(owner), label, kind);
  // Reads, for kind "edge", label "Edge.2" and owner "Pad.1", as "no edge Edge.2 on Pad.1".
  if (!path) throw ScriptFailure("no " + kind + " " + label + (owner.empty() ? "" : " on " + owner));
  return Offer(path.get());
}

QARDialogAgent* QARScriptedUser::PickEdgeChain(const std::vector<std::string>& labels, const std::string& owner) {
  // The edges are looked up in the owner's own body only, not in the features below it as PickCell
  // does. One unknown label is enough to give no path.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfEdgeChain(&Feature(owner), labels));
  if (!path) throw ScriptFailure("no chain of those edges on " + owner);
  return Offer(path.get());
}

void QARScriptedUser::MenuItem(QARAuiBasicHandle& handle, const std::string& item) {
  // A false answer becomes a failure, so a script cannot go on as if the item had been chosen.
  if (!handle.RightClick(item.c_str())) throw ScriptFailure("the handle's menu offers no item " + item);
}

// The answer is queued for the next question, so a script must call this before the step that
// raises it.
void QARScriptedUser::Answer(bool yes) { QARDlgQueueModalAnswer(yes ? QARDlgYesAnswer : QARDlgNoAnswer); }

PanelDriver& QARScriptedUser::Panel() {
  // A command started before the display changed keeps its panels.
  PanelDriver& wanted = IsVidDisplayRequired() ? static_cast<PanelDriver&>(vid_) : classic_;
  // Casting one branch to the base gives both branches the same type, which lets the reference
  // bind to either driver.
  PanelDriver& other = IsVidDisplayRequired() ? static_cast<PanelDriver&>(classic_) : vid_;
  // The other driver is used only when its panel is open and the wanted one's is not. If the
  // display now asks for vid_ but only the classic panel is open, classic_ is returned; with both
  // closed, vid_ is.
  return !wanted.IsOpen() && other.IsOpen() ? other : wanted;
}

namespace {

QARListValQARBaseUnknown_var FeaturesNamed(const QARScriptedUser& user, const std::vector<std::string>& names) {
  QARListValQARBaseUnknown_var features;
  // An unknown name throws out of the loop, so a copy or cut gets the full list or does not
  // happen. Order and duplicates are kept.
  for (const std::string& name : names) features.Append(QARBaseUnknown_var(&user.Feature(name)));
  return features;
}

}  // namespace

void QARScriptedUser::Copy(const std::vector<std::string>& features) {
  QARUnicodeString reason;
  // Every result but S_OK counts as a refusal, other success codes included; the reason goes into
  // the failure's text.
  if (QARCopyFeatures(FeaturesNamed(*this, features), reason) != S_OK)
    throw ScriptFailure("the copy is refused: " + reason.str());
}

void QARScriptedUser::Cut(const std::vector<std::string>& features) {
  QARUnicodeString reason;
  if (QARCutFeatures(FeaturesNamed(*this, features), reason) != S_OK)
    throw ScriptFailure("the cut is refused: " + reason.str());
}

QARSpecObject& QARScriptedUser::Paste(const std::string& into) {
  QARListValQARBaseUnknown_var pasted;
  // A paste that reports success but yields no object is a failure too, which also guards the
  // access to the first element below.
  if (QARPasteFeatures(&Feature(into), pasted) != S_OK || pasted.Size() == 0)
    throw ScriptFailure("there is nothing to paste into " + into);
  // The list counts from 1, so this is the first pasted object; when several were pasted, the
  // others are not returned.
  return *QARSpecObject::From(pasted[1].get());
}

QARSpecObject& QARScriptedUser::Feature(const std::string& name) const {
  // The search starts at the part. On a miss the failure lists the names of all features below it,
  // to make a misspelt name easy to spot.
  QARSpecObject* feature = part_->FindByName(name.c_str());
  if (!feature)
    throw ScriptFailure("the part has no feature " + name + "; its features: " + QuotedNames(FeatureNames(part_)));
  return *feature;
}
