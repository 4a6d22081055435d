// The feature category of the contextual menus: its name and its title from the catalog.
#include "contextual/QAREKstFeatureCategoryCtx.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/catalogs.h"

QAR_PRT_IMPLEMENT_CLASS(QAREKstFeatureCategoryCtx, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARIZVNCtxCategoryQAREKstFeatureCategoryCtx, QARIZVNCtxCategory, TypeOfClass_Tie, "QARNull")

HRESULT QAREKstFeatureCategoryCtx::GetName(QARString& name) {
  name = "QARKstFeatureCategory";
  return S_OK;
}

HRESULT QAREKstFeatureCategoryCtx::GetTitle(QARUnicodeString& title) {
  title = QARMsgCatalog::BuildMessage("QAREKstFeatureCategoryCtx", "InsertKSTFeature");
  return S_OK;
}
