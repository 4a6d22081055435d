// The replay of the holes: their creations on the shape factory and the writes on a hole.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/hole.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/standards.h"

namespace qar_macro_script {

namespace {

// The holes: the shape factory's five creations (the position, the support and the depth the
// call gives) and the settings of a hole.
QARMathPoint PointOf(const QARMacroScript::Call& call, size_t first) {
  // Takes three consecutive arguments as x, y and z: first = 0 reads arguments 0, 1 and 2, so the
  // caller's next argument is number 3.
  return QARMathPoint(RealOf(Argument(call, first)), RealOf(Argument(call, first + 1)),
                      RealOf(Argument(call, first + 2)));
}

// The shared last step of the creations below: the depth goes in through the new object's hole
// management, and only then is the object handed back. On E_FAIL, returned keeps what it held
// before.
HRESULT WithDepth(const QARISpecObject_var& made, const Value& depth, QARBaseUnknown_var& returned) {
  QARIPrtHoleManagement_var management(made);
  if (!management) return E_FAIL;
  management->SetMainDepth(RealOf(depth));
  returned = QARBaseUnknown_var(made.get());
  return S_OK;
}

// Checks the receiver in one place: write is called only with a non-null hole, and any other
// receiver gives E_NOINTERFACE. The slot for a returned object is left unnamed because these
// writes yield none. write is captured by value, since the operation stays in the table after the
// function that registered it has ended.
Operation HoleWrite(std::function<HRESULT(QARINewHole*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARINewHole_var hole(receiver);
    return hole ? write(hole.get(), player, call) : E_NOINTERFACE;
  };
}

// A value that holds no string becomes an empty string instead of an error, so the setters fed
// from here are still called.
QARUnicodeString TextOf(const Value& value) {
  const auto* text = std::get_if<QARUnicodeString>(&value);
  return text ? *text : QARUnicodeString();
}

}  // namespace

// The creations of holes on the shape factory.
void AddHoleCreations(std::map<std::string, Operation>& table) {
  using Call = QARMacroScript::Call;
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // An empty handle for the inputs a creation does not take. The lambdas copy it, because the
  // table is used after this function returns.
  const QARISpecObject_var none;
  table[factory + "AddNewHole"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                         QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    return holes ? WithDepth(holes->CreateHole(p.Spec(Argument(c, 0)), none), Argument(c, 1), returned) : E_NOINTERFACE;
  };
  table[factory + "AddNewHoleFromRefPoint"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                                     QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    if (!holes) return E_NOINTERFACE;
    return WithDepth(holes->CreateHole(p.Spec(Argument(c, 0)), p.Spec(Argument(c, 1)), none, 0), Argument(c, 2),
                     returned);
  };
  table[factory + "AddNewHoleFromPoint"] = [none](const Player& p, QARBaseUnknown* receiver, const Call& c,
                                                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtHoleFactory_var holes(receiver);
    if (!holes) return E_NOINTERFACE;
    // The point takes arguments 0 to 2, which puts the support at 3 and the depth at 4.
    return WithDepth(holes->CreateHole(PointOf(c, 0), p.Spec(Argument(c, 3)), none, 1), Argument(c, 4), returned);
  };
  // The number beside each name is how many constraint objects the call carries, and it shifts
  // what follows the support. With 1, argument 4 is the constraint and 5 the depth; with 2,
  // arguments 4 and 5 are the constraints and 6 the depth.
  for (const auto& constraint : {std::pair{"AddNewHoleWithConstraint", 1}, {"AddNewHoleWith2Constraints", 2}})
    table[factory + constraint.first] = [none, edges = constraint.second](const Player& p, QARBaseUnknown* receiver,
                                                                          const Call& c,
                                                                          QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtHoleFactory_var holes(receiver);
      if (!holes) return E_NOINTERFACE;
      // The last constraint, argument 3 + edges, goes to the same parameter of CreateHole in both
      // cases. Only a call with two constraints fills this one, from argument 4.
      const QARISpecObject_var second = edges == 2 ? p.Spec(Argument(c, 4)) : none;
      const QARISpecObject_var made =
          holes->CreateHole(PointOf(c, 0), p.Spec(Argument(c, 3)), second, p.Spec(Argument(c, 3 + edges)), none);
      return WithDepth(made, Argument(c, 4 + edges), returned);
    };
}

// The writes on a hole: its options, direction, origin and standards.
void AddHoleWrites(std::map<std::string, Operation>& table) {
  using Call = QARMacroScript::Call;
  const std::string hole = std::string(OrvekHole::ClassName()) + ".";
  // Settings whose setters share one signature, so a further one of that shape needs only a row.
  // The names on the two sides can differ: put_BottomLimitType sets the thread's bottom type.
  const std::pair<const char*, HRESULT (QARINewHole::*)(int)> options[] = {
      {"put_Type", &QARINewHole::SetType},
      {"put_AnchorMode", &QARINewHole::SetAnchorMode},
      {"put_BottomType", &QARINewHole::SetBottomType},
      {"put_ThreadSide", &QARINewHole::SetThreadSide},
      {"put_BottomLimitType", &QARINewHole::SetThreadBottomType},
  };
  for (const auto& option : options)
    table[hole + option.first] = HoleWrite([set = option.second](QARINewHole* h, const Player&, const Call& c) {
      return (h->*set)(IntegerOf(Argument(c, 0)));
    });
  // The automation's threading mode counts the other way round from the hole: 1 plain, 0 threaded.
  table[hole + "put_ThreadingMode"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    // Any value but 0 gives a plain hole: 0 becomes 1, while 1 and 2 both become 0.
    return h->SetThreaded(IntegerOf(Argument(c, 0)) == 0 ? 1 : 0);
  });
  table[hole + "put_CounterSunkMode"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARICounterSunkHole_var sunk(h);
    return sunk ? sunk->SetMode(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  table[hole + "put_CounterDrilledMode"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARIPrtCDSHoleManagement_var cds(h);
    return cds ? cds->SetMode(IntegerOf(Argument(c, 0))) : E_NOINTERFACE;
  });
  table[hole + "Reverse"] = HoleWrite([](QARINewHole* h, const Player&, const Call&) { return h->Reverse(); });
  table[hole + "SetDirection"] = HoleWrite(
      [](QARINewHole* h, const Player& p, const Call& c) { return h->SetDirectionElement(p.Spec(Argument(c, 0))); });
  table[hole + "put_BottomLimit"] = HoleWrite(
      [](QARINewHole* h, const Player& p, const Call& c) { return h->SetThreadBottomElement(p.Spec(Argument(c, 0))); });
  // The origin is the hole's position point, in its positioning sketch.
  table[hole + "SetOrigin"] = HoleWrite([](QARINewHole* h, const Player&, const Call& c) {
    QARIPrtHole_var modeled(h);
    QARISketch_var sketch(modeled ? modeled->GetPositioningSketch() : QARISpecObject_var());
    double u = 0.0, v = 0.0;
    // The macro gives three coordinates but the position point moves by the sketch's two, so the
    // snap has to fill u and v first. When it fails, the position point is not moved.
    if (FAILED(QARSnapPointInSketch(sketch.get(), PointOf(c, 0), u, v))) return E_FAIL;
    return modeled->MovePositionPoint(u, v);
  });
  // The table of a thread standard a hole is about to follow: the session keeps the standards' tables,
  // so the table is there when the session lists the name.
  table[hole + "CreateUserStandardDesignTable"] = HoleWrite([](QARINewHole*, const Player&, const Call& c) {
    // This is only a lookup by name: the hole is not touched, and an argument that is not a string
    // fails instead of being read as empty text.
    const auto* name = std::get_if<QARUnicodeString>(&Argument(c, 0));
    return name && QARFindThreadStandard(std::string(name->ConvertToChar())) ? S_OK : E_FAIL;
  });
  // The standards a hole follows, by name.
  for (const char* method : {"put_ThreadStandard", "put_ThreadRow", "put_HoleStandard", "put_Description"})
    table[hole + method] = HoleWrite([method](QARINewHole* h, const Player&, const Call& c) {
      QARIPrtHoleManagement_var management(h);
      const QARUnicodeString text = TextOf(Argument(c, 0));
      // As a std::string the name is compared by its characters; == on the const char* would
      // compare addresses.
      const std::string name = method;
      if (name == "put_HoleStandard") return management ? management->SetGeometricStandard(text) : E_NOINTERFACE;
      if (name == "put_Description") return management ? management->SetDescription(text) : E_NOINTERFACE;
      if (name == "put_ThreadRow") {
        QARIPrtThreadStandard_var thread(h);
        return thread ? thread->SetThreadRow(text) : E_NOINTERFACE;
      }
      // Reached only by put_ThreadStandard, whose text is stored directly as an attribute. A name
      // added to the list above without its own branch would also end up here and overwrite the
      // thread standard.
      QARSpecObject::From(h)->SetAttribute("ThreadStandard", text);
      return S_OK;
    });
}

}  // namespace qar_macro_script
