#include "framework/dressup/FunctionalBodyMaker.h"

#include "qar/editor.h"
#include "qar/path.h"
#include "qar/services.h"

QARIPrtFunctionalFilletMaker_var FunctionalBodyMaker(QARBaseUnknown* part) {
  QARIPrtFunctionalServices* rawServices = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&rawServices)) || !rawServices) return nullptr;
  auto services = QARIPrtFunctionalServices_var::Adopt(rawServices);
  QARIPrtFunctionalRVQServices* rawProduct = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalRVQServices(&rawProduct)) || !rawProduct) return nullptr;
  auto product = QARIPrtFunctionalRVQServices_var::Adopt(rawProduct);
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  int isBody = 0;
  if (!editor || FAILED(product->IsFunctionalBody(&editor->GetActiveObjectPath(), isBody)) || !isBody) return nullptr;
  QARIPrtFunctionalFilletMaker* maker = nullptr;
  if (FAILED(services->GetFilletMaker(part, nullptr, &maker))) return nullptr;
  return QARIPrtFunctionalFilletMaker_var::Adopt(maker);
}
