// The solid features' deletion check.
#include "smallcommands/QARPrtCCPable.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCCPable, QARICCPable, TypeOfClass_CacheExtension, "Prism", "BooleanOperation",
                        "ThickSurface", "CloseSurface", "SewSurface", "Split", "Shell", "Thickness", "Draft", "Thread",
                        "RemoveFace", "Align", "Fillet", "Chamfer", "CircPattern", "RectPattern", "UserPattern",
                        "Scaling", "Mirror", "MultiPrism", "Revol", "SolidCombine", "Sweep", "Stiffener", "Hole",
                        "Defeaturing")

HRESULT QARPrtCCPable::CanBeDeleted(const QARListValQARBaseUnknown_var& elements, int& deletable,
                                    QARUnicodeString& message) {
  const HRESULT adaptor = QARMechFeatCCPableAdaptor::CanBeDeleted(elements, deletable, message);
  if (FAILED(adaptor) || deletable != 1) return adaptor;
  QARListValQARISpecObject_var features;
  QARMfCCPServices::ConvertListToFeatures(elements, features);
  int allowed = 1;
  const HRESULT rule = CanKstFeatureBeDeleted(features, QARISpecObject_var(GetImpl()), allowed);
  if (allowed == 0) {
    deletable = 0;
    message = QARMsgCatalog::BuildMessage("QARPrtCCPAble", "DeleteNotAuthorized");
  }
  return rule;
}
