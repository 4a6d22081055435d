// The functional UI services creator: it answers the component installed under
// "QAREPrtFunctionalUIServices", and fails cleanly when none is, as its users expect.
#include <gtest/gtest.h>

#include "framework/dressup/QARIPrtFunctionalUIServices.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"

namespace fuitest {

// A stand-in for the component another library would install.
class FunctionalUIServicesStandIn : public QARIPrtFunctionalUIServices {
  QAR_DECLARE_CLASS(FunctionalUIServicesStandIn)
 public:
  HRESULT GetShowNoShow(QARISpecObject*, int& show) override {
    show = 1;
    return S_OK;
  }
  HRESULT SetShowNoShow(QARISpecObject*, int&) override { return S_OK; }
};
QAR_PRT_IMPLEMENT_CLASS(FunctionalUIServicesStandIn, QARIPrtFunctionalUIServices, TypeOfClass_Implementation, "QARNull")

}  // namespace fuitest

namespace {

class FunctionalUIServicesTest : public QARSessionTest {};

TEST_F(FunctionalUIServicesTest, CreatorFailsWithoutTheComponent) {
  QARIPrtFunctionalUIServices* services = reinterpret_cast<QARIPrtFunctionalUIServices*>(1);
  EXPECT_TRUE(FAILED(QARCreateQARIPrtFunctionalUIServices(&services)));
  EXPECT_EQ(services, nullptr);
}

TEST_F(FunctionalUIServicesTest, CreatorAnswersTheInstalledComponent) {
  QARFillDictionary::RegisterFunctionCreation(
      "QAREPrtFunctionalUIServices", []() -> QARBaseUnknown* { return new fuitest::FunctionalUIServicesStandIn; });
  QARIPrtFunctionalUIServices* services = nullptr;
  EXPECT_EQ(QARCreateQARIPrtFunctionalUIServices(&services), S_OK);
  QARClassDictionary::Get().RemoveCreationByName("QAREPrtFunctionalUIServices");
  ASSERT_NE(services, nullptr);
  int show = 0;
  EXPECT_EQ(services->GetShowNoShow(nullptr, show), S_OK);
  EXPECT_EQ(show, 1);
  services->Release();
}

}  // namespace
