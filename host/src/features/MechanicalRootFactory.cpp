// The part's factory of tools: geometrical sets made under the part or one of its tools.
#include <string>

#include "qar/features/facades.h"
#include "qar/features/part.h"

// Creates plain and ordered geometrical sets by reducing each request to a holder and a child
// position, which Place then uses to name, make and insert the set. A set is put either directly
// under a given father or, through PlaceBeside, under the father of a reference object. The caller
// gets null when no holder is found or the insertion fails.
QAR_IMPLEMENT_INTERFACE(QARIMechanicalRootFactory, QARBaseUnknown)

namespace qar_facades {

class QARMechanicalRootFactoryFacade : public QARSpecFacade<QARIMechanicalRootFactory> {
  QAR_DECLARE_CLASS(QARMechanicalRootFactoryFacade)
 public:
  QARISpecObject_var CreateGeometricalSet(const char* name, const QARISpecObject_var& father, int position) override {
    QARSpecObject* holder = father ? QARSpecObject::From(father.get()) : nullptr;
    if (!holder) return nullptr;
    // A negative position means the first place here, whereas in PlaceBeside it means right after
    // the reference.
    return Place("GeometricalSet", name, *holder, position < 0 ? 0 : position);
  }
  QARISpecObject_var CreateGeometricalSetAfter(const char* name, const QARISpecObject_var& reference,
                                               int position) override {
    return PlaceBeside("GeometricalSet", name, reference, position);
  }
  QARISpecObject_var CreateOrderedGeometricalSetAfter(const char* name, const QARISpecObject_var& reference,
                                                      int position) override {
    return PlaceBeside("OrderedGeometricalSet", name, reference, position);
  }

 private:
  QARISpecObject_var PlaceBeside(const char* type, const char* name, const QARISpecObject_var& reference,
                                 int position) {
    QARSpecObject* beside = reference ? QARSpecObject::From(reference.get()) : nullptr;
    QARSpecObject* holder = beside ? beside->GetFatherObject() : nullptr;
    if (!holder) return nullptr;
    // With the reference at child position 2, a negative position gives 3; a position of 0 or more
    // is used unchanged.
    return Place(type, name, *holder, position < 0 ? holder->GetChildPosition(beside) + 1 : position);
  }
  // Named name, or "Geometrical Set.<n>" after the part's sets when name is empty.
  QARISpecObject_var Place(const char* type, const char* name, QARSpecObject& holder, int position) {
    const std::string given = name ? name : "";
    // The count covers the whole part, not just the holder: with two sets anywhere in it, the next
    // is "Geometrical Set.3".
    const std::string named =
        given.empty() ? "Geometrical Set." + std::to_string(Spec().CountDescendantsOfType("GeometricalSet") + 1)
                      : given;
    // Adopting the new set at once means it is released if the insertion below fails.
    auto set = QARSpecObject_var::Adopt(QARSpecObject::Create(type, named.c_str()));
    if (FAILED(holder.InsertChild(set.get(), position))) return nullptr;
    return QARISpecObject_var(set.get());
  }
};
QAR_IMPLEMENT_CLASS(QARMechanicalRootFactoryFacade, QARIMechanicalRootFactory, TypeOfClass_CodeExtension, "Part",
                    "QARHost")
const QARFacadeRegistration<QARMechanicalRootFactoryFacade, QARIMechanicalRootFactory> rootFactoryRegistration;

}  // namespace qar_facades
