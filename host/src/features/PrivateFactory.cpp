// The private factory of a part: its start-ups (loading them changes nothing in the model: no undo)
// and the automatic fillets and drafts it makes, inserted like every factory feature.
#include "qar/features/privatefactory.h"

#include <tuple>
#include <utility>

#include "DefeaturingInsertion.h"
#include "FactoryInsertion.h"
#include "qar/features/autodraft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"

// Lets a part insert automatic fillets, automatic drafts, two-sided drafts and defeaturing
// features, and keeps the host's mark that the start-ups are loaded. The fillet and draft
// creations share one path: QARInsertFactoryFeature inserts a feature of the wanted late type, a
// failed insertion gives back a null handle, and the starting values are then written on the new
// feature as attributes and parameters. The two automatic creations also link the preceding
// feature as input, and look it up before they insert anything.
QAR_IMPLEMENT_INTERFACE(QARIPrtPrivateFactory, QARBaseUnknown)

namespace qar_facades {

class PrtPrivateFactoryFacade : public QARSpecFacade<QARIPrtPrivateFactory> {
  QAR_DECLARE_CLASS(PrtPrivateFactoryFacade)
 public:
  HRESULT LoadStartUps() override {
    // The flag lives on the host, not on this facade, so another facade of the same host gives the
    // same answer, and a second load changes nothing.
    Spec().Host().startUpsLoaded = true;
    return S_OK;
  }
  int AreStartUpsLoaded() override { return Spec().Host().startUpsLoaded ? 1 : 0; }
  QARISpecObject_var CreateAutoFillet(const QARISpecObject_var& support, double filletRadius, double roundRadius,
                                      const QARISpecObject_var&, QARBaseUnknown_var&, QARBaseUnknown_var&,
                                      int contextCode) override {
    // In a part the automatic fillet builds on the result of the feature it follows.
    const QARIPrtPart_var part(&Spec());
    // This is read before the insertion: once the fillet is in the part, the current feature may
    // be the fillet itself, which would then become its own input.
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* fillet = QARInsertFactoryFeature(Spec(), "AutoFillet");
    if (!fillet) return QARISpecObject_var();
    fillet->SetAttribute("ContextType", contextCode);
    // With a contextCode of 1, for example, the fillet gets its ContextType but no ResultIN,
    // whatever feature precedes it.
    if (contextCode == 0 && input && input->GetObject("Body")) fillet->SetAttribute("ResultIN", input);
    if (support) fillet->SetAttribute("SupportSurface", QARBaseUnknown_var(support->GetImpl()));
    // The first entry names std::pair so that the braces after it take the same type. Threshold is
    // no argument of the call and starts at 0.
    for (auto [key, value] :
         {std::pair{"FilletRadius", filletRadius}, {"RoundRadius", roundRadius}, {"Threshold", 0.0}})
      fillet->SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, QARParmLength, value)));
    return QARISpecObject_var(fillet);
  }
  QARISpecObject_var CreateAutoDraft(const QARISpecObject_var& face, double angle, int mode,
                                     const QARMathVector& direction, const QARISpecObject_var& element) override {
    // Like the automatic fillet, it builds on the result of the feature it follows.
    const QARIPrtPart_var part(&Spec());
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* draft = QARInsertFactoryFeature(Spec(), "AutoDraft");
    if (!draft) return QARISpecObject_var();
    // No context code takes part here: a Body on the preceding feature is enough for the link.
    if (input && input->GetObject("Body")) draft->SetAttribute("ResultIN", input);
    draft->SetAttribute("Angle", QARBaseUnknown_var::Adopt(QARCreateParameter("Angle", QARParmAngle, angle)));
    draft->SetAttribute("Mode", mode);
    draft->SetAttribute("PullingDirection", std::vector<double>{direction.GetX(), direction.GetY(), direction.GetZ()});
    const QARIPrtAutoDraft_var autoDraft(draft);
    // AddFunctionalFaces takes a list, so the single face is wrapped in one. A null face leaves
    // this step out and the draft is still returned.
    if (face) {
      QARListValQARISpecObject_var faces;
      faces.Append(face);
      autoDraft->AddFunctionalFaces(faces);
    }
    if (element) autoDraft->SetMainPullingDirection(element);
    return QARISpecObject_var(draft);
  }
  QARISpecObject_var CreateDraftBothSides() override {
    QARSpecObject* draft = QARInsertFactoryFeature(Spec(), "Draft");
    if (!draft) return QARISpecObject_var();
    for (auto [key, value] : {std::pair{"Mode1", 0},
                              {"Mode2", 0},
                              {"BothSidesMode", 3},
                              {"NeutralPropagation", 0},
                              {"NeutralPropagation2", 0},
                              {"PartingAsNeutral", 0},
                              {"ContextCode", 0},
                              {"ExtractState", 0}})
      draft->SetAttribute(key, value);
    // Both angles start at the same value, 5, each under its own key, so either side can be
    // changed alone afterwards.
    for (auto [key, magnitude, value] : {std::tuple{"Angle", QARParmAngle, 5.0},
                                         {strDraftAngle2, QARParmAngle, 5.0},
                                         {"Tolerance", QARParmLength, 0.0},
                                         {"Adjustment", QARParmLength, 0.0}})
      draft->SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
    return QARISpecObject_var(draft);
  }
  QARISpecObject_var CreateDefeaturing(int) override { return QARInsertDefeaturing(Spec(), false); }
  QARISpecObject_var CreateVolumeDefeaturing(int) override { return QARInsertDefeaturing(Spec(), true); }
};
QAR_IMPLEMENT_CLASS(PrtPrivateFactoryFacade, QARIPrtPrivateFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<PrtPrivateFactoryFacade, QARIPrtPrivateFactory> privateFactoryRegistration;

}  // namespace qar_facades
