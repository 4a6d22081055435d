// The replay of the pattern creations on the part's shape factory: the circular, rectangular and
// user patterns, of one item, of a list (whose further items follow as "put_ItemToCopy" entries)
// and in the shape-design context; and the explode of a pattern or a mirror.
#include <functional>
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/profileservices.h"
#include "qar/selection.h"

namespace qar_macro_script {

namespace {

using Call = QARMacroScript::Call;
using PatternMaker = std::function<QARISpecObject_var(QARIPrtPatternCreationFactory*, const Player&, const Call&)>;

// What a creation command gives every new pattern besides the factory's values: the default
// values of a pattern and the design intent of its kind, off unless an entry turns it on.
void StartAsACreationCommandDoes(const QARISpecObject_var& pattern, QARSpecAttrKey (*designIntent)()) {
  QARPrtPatternServices::SetDefaultPatternValue(pattern);
  const QARISpecAttrAccess_var access(pattern);
  const QARSpecAttrKey key = designIntent();
  if (access && access->GetAttrKind(key) == QARAttrKindNone)
    access->SetInteger(access->CreateAttribute(key.str().c_str(), QARAttrKindInteger), 0);
}

// A creation: the factory's call with the entry's arguments, the pattern it makes returned.
Operation PatternCreation(PatternMaker make, QARSpecAttrKey (*designIntent)()) {
  return [make, designIntent](const Player& player, QARBaseUnknown* receiver, const Call& call,
                              QARBaseUnknown_var& returned) -> HRESULT {
    const QARIPrtPatternCreationFactory_var factory(receiver);
    const QARISpecObject_var made = factory ? make(factory.get(), player, call) : QARISpecObject_var();
    if (!made) return E_FAIL;
    StartAsACreationCommandDoes(made, designIntent);
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

bool BooleanOf(const Value& value) { return IntegerOf(value) != 0; }

// The entry's first item as the list a pattern of a list starts from; its other items follow.
QARListValQARISpecObject_var FirstItem(const Player& p, const Call& c) {
  QARListValQARISpecObject_var items;
  if (const QARISpecObject_var item = p.Spec(Argument(c, 0))) items.Append(item);
  return items;
}

// Circular entries: item, circles, instances, radial step, angular step, rows, centre, axis,
// orientation, rotation angle, radial alignment and, in the shape-design entry, the complete crown.
QARISpecObject_var Circ(QARIPrtPatternCreationFactory* f, const Player& p, const Call& c, int variant) {
  const QARISpecObject_var item = p.Spec(Argument(c, 0)), center = p.Spec(Argument(c, 7)),
                           axis = p.Spec(Argument(c, 8));
  const bool orientation = BooleanOf(Argument(c, 9)), aligned = BooleanOf(Argument(c, 11)),
             crown = BooleanOf(Argument(c, 12));
  const int circles = IntegerOf(Argument(c, 1)), instances = IntegerOf(Argument(c, 2));
  const int rowRadial = IntegerOf(Argument(c, 5)), rowAngular = IntegerOf(Argument(c, 6));
  const double radial = RealOf(Argument(c, 3)), angular = RealOf(Argument(c, 4)), angle = RealOf(Argument(c, 10));
  if (variant == 1)
    return f->AddNewCircPatternofList(item, axis, center, orientation, circles, instances, radial, angular, rowRadial,
                                      rowAngular, angle, aligned, crown, FirstItem(p, c));
  QARISpecObject_var made =
      variant == 2 ? f->AddNewSurfacicCircPattern(item, axis, center, orientation, circles, instances, radial, angular,
                                                  rowRadial, rowAngular, angle, aligned, crown)
                   : f->AddNewCircPattern(item, axis, center, orientation, circles, instances, radial, angular,
                                          rowRadial, rowAngular, angle, aligned, crown);
  return made;
}

// Rectangular entries: item, counts, steps, rows, the two references, orientations, rotation angle.
QARISpecObject_var Rect(QARIPrtPatternCreationFactory* f, const Player& p, const Call& c, int variant) {
  const QARISpecObject_var item = p.Spec(Argument(c, 0)), first = p.Spec(Argument(c, 7)),
                           second = p.Spec(Argument(c, 8));
  const int count1 = IntegerOf(Argument(c, 1)), count2 = IntegerOf(Argument(c, 2));
  const double step1 = RealOf(Argument(c, 3)), step2 = RealOf(Argument(c, 4)), angle = RealOf(Argument(c, 11));
  const int row1 = IntegerOf(Argument(c, 5)), row2 = IntegerOf(Argument(c, 6));
  const bool along1 = BooleanOf(Argument(c, 9)), along2 = BooleanOf(Argument(c, 10));
  if (variant == 1)
    return f->AddNewRectPatternofList(item, first, second, along1, along2, count1, count2, step1, step2, row1, row2,
                                      angle, FirstItem(p, c));
  return variant == 2 ? f->AddNewSurfacicRectPattern(item, first, second, along1, along2, count1, count2, step1, step2,
                                                     row1, row2, angle)
                      : f->AddNewRectPattern(item, first, second, along1, along2, count1, count2, step1, step2, row1,
                                             row2, angle);
}

// User entries: item and instance count.
QARISpecObject_var User(QARIPrtPatternCreationFactory* f, const Player& p, const Call& c, int variant) {
  const QARISpecObject_var item = p.Spec(Argument(c, 0));
  const int count = IntegerOf(Argument(c, 1));
  if (variant == 1) return f->AddNewUserPatternofList(item, count, {}, nullptr, FirstItem(p, c));
  return variant == 2 ? f->AddNewSurfacicUserPattern(item, count, {}, nullptr)
                      : f->AddNewUserPattern(item, count, {}, nullptr);
}

// The explode of a pattern or a mirror, which its command makes out of host services no line
// names: the pattern the line names (by its name, being gone where the line was recorded) is
// selected as the user selected it and the command started by its dictionary name, with the move
// warning agreed to when it was.
HRESULT Explode(const Player& player, QARBaseUnknown*, const Call& call, QARBaseUnknown_var&) {
  const auto* name = std::get_if<QARUnicodeString>(&Argument(call, 0));
  QARSpecObject* pattern = name ? player.Part()->FindByName(name->str().c_str()) : nullptr;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!pattern || !editor || !editor->GetCSO()) return E_INVALIDARG;
  auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement);
  for (QARSpecObject* o = pattern; o; o = o->GetFatherObject()) path->AddFatherElement(o);
  editor->GetCSO()->AddElement(path.get());
  if (IntegerOf(Argument(call, 1)) == 1) QARDlgQueueModalAnswer(QARDlgYesAnswer);
  QARCommandSelector::Get().StartCommand("QARPrtExplodePatternCommand");
  QARProcessDelayedDestructions();
  return player.Part()->FindByName(name->str().c_str()) ? E_FAIL : S_OK;
}

}  // namespace

void AddPatternCreations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  using Kind = QARISpecObject_var (*)(QARIPrtPatternCreationFactory*, const Player&, const Call&, int);
  const struct {
    const char* stem;
    Kind make;
    QARSpecAttrKey (*designIntent)();
  } kinds[] = {{"CircPattern", &Circ, &QARKeySetVelmor::GetKeyCircPatternDesignIntent},
               {"RectPattern", &Rect, &QARKeySetVelmor::GetKeyRectPatternDesignIntent},
               {"UserPattern", &User, &QARKeySetVelmor::GetKeyUserPatternDesignIntent}};
  for (const auto& kind : kinds) {
    const Kind make = kind.make;
    const auto designIntent = kind.designIntent;
    const std::string stem = kind.stem;
    // The plain entry, the entry of a list, the shape-design entries (of a list too, whose further
    // items follow as for any list).
    const std::pair<std::string, int> variants[] = {{"AddNew" + stem, 0},
                                                    {"AddNew" + stem + "ofList", 1},
                                                    {"AddNewSurfacic" + stem, 2},
                                                    {"AddNewSurfacic" + stem + "ofList", 2}};
    for (const auto& [method, variant] : variants) {
      const int v = variant;
      table[factory + method] = PatternCreation(
          [make, v](QARIPrtPatternCreationFactory* f, const Player& p, const Call& c) { return make(f, p, c, v); },
          designIntent);
    }
  }
  table[std::string(OrvekPart::ClassName()) + ".ExplodePattern"] = &Explode;
}

}  // namespace qar_macro_script
