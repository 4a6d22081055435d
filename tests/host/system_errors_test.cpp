// Host errors: every error class of the table with its own meta-class and constructor shape, the
// message built from the catalog with parameters, the history trace, the update error's features,
// and the error block that catches host errors and lets other exceptions through.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "testkit/QARSessionTest.h"

namespace {

// Adds nothing to the shared fixture. The errors are created with new and end with Flush, which
// also gives back the references they hold. A thrown error comes out of QARXHContext::Catch as a
// pointer that the test flushes, while Guard only tells whether the block ran through.
class SystemErrorsTest : public QARSessionTest {};

struct ErrorClassCase {
  const char* name;
  // A plain function pointer, so the lambdas that fill it must capture nothing. Each call makes a
  // new error that the caller has to flush.
  QARError* (*make)();
};

// The constructors take id and key in one order or the other. Both forms pass the same three
// values, so one loop can check all classes alike.
#define QAR_ERROR_CASE_IdKeyCatalog(Class) new Class(0x20009, "PrtInp9", "QARPrtErrorMsg")
#define QAR_ERROR_CASE_KeyIdCatalog(Class) new Class("PrtInp9", 0x20009, "QARPrtErrorMsg")
// Form is pasted onto the macro name to pick the constructor shape, and #Class gives the name that
// IsA must return. The explicit return type is needed because a lambda returning Class* would not
// convert to the pointer type of make.
#define QAR_ERROR_CASE(Class, Form) {#Class, []() -> QARError* { return QAR_ERROR_CASE_##Form(Class); }},
// The class list calls the macro once per entry, so a class added there is tested without a change
// here, apart from the count below.
const ErrorClassCase kPlainErrors[] = {QAR_PLAIN_ERROR_CLASSES(QAR_ERROR_CASE)};
#undef QAR_ERROR_CASE

TEST_F(SystemErrorsTest, EachErrorClassIsItsOwnKindOfQARErrorWithIdKeyAndCatalog) {
  // Fails when the class list grows or shrinks, so this number changes together with the list.
  EXPECT_EQ(std::size(kPlainErrors), 35u);
  for (const ErrorClassCase& c : kPlainErrors) {
    QARError* error = c.make();
    EXPECT_STREQ(error->IsA(), c.name);
    EXPECT_TRUE(error->IsAKindOf("QARError")) << c.name;
    EXPECT_FALSE(error->IsAKindOf("QARMfErrUpdate")) << c.name;
    // Each plain class derives directly from QARError, with no class in between.
    EXPECT_EQ(error->GetMetaObject()->GetBaseMetaClass(), QARError::MetaObject()) << c.name;
    EXPECT_EQ(fct_FindMetaObject(c.name), error->GetMetaObject()) << c.name;
    EXPECT_EQ(error->GetId(), 0x20009) << c.name;
    EXPECT_EQ(error->GetKey(), "PrtInp9") << c.name;
    EXPECT_EQ(error->GetCatalog(), "QARPrtErrorMsg") << c.name;
    error->Flush();
  }
}

TEST_F(SystemErrorsTest, NLSMessageIsTheCatalogTextWithTheParameters) {
  // The text names {2} before {1}, so parameters must be placed by number and not by order: 0 and
  // 2 give "2 faces ... (0)".
  QARSetSessionMessage("QARPrtErrorMsg", "PrtFilletInp8", "{2} faces of the fillet are lost ({1}).");
  auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
  QARUnicodeString params[2];
  params[0].BuildFromNum(0);
  params[1].BuildFromNum(2);
  error->SetNLSParameters(2, params);
  EXPECT_EQ(error->GetNLSMessage().str(), "2 faces of the fillet are lost (0).");

  auto* missing = new QARPrtInputError(0x20099, "PrtNotAShippedKey", "QARPrtErrorMsg");
  EXPECT_EQ(missing->GetNLSMessage().str(), "[QARPrtErrorMsg.PrtNotAShippedKey]");
  error->Flush();
  missing->Flush();
}

TEST_F(SystemErrorsTest, PrintHistoryGoesToTheErrorTraceWhenItIsEnabled) {
  QARSetSessionMessage("QARPrtErrorMsg", "PrtInp9", "No body to pocket.");
  // The place given to Throw is kept in the error and must turn up in the history as
  // "Pocket.cpp:12".
  QARError* error = QARXHContext::Catch(
      [] { (new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"))->Throw("Pocket.cpp", 12); });
  ASSERT_NE(error, nullptr);

  testing::internal::CaptureStderr();
  error->PrintHistory();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // The same error was silent just before, so the setting is looked up when the history is
  // printed, not when the error is made.
  QARSetSessionEnv("QAR_TRACE", "QARERRORS");
  testing::internal::CaptureStderr();
  error->PrintHistory();
  std::string history = testing::internal::GetCapturedStderr();
  EXPECT_NE(history.find("QARPrtInputError"), std::string::npos) << history;
  EXPECT_NE(history.find("Pocket.cpp:12"), std::string::npos) << history;
  EXPECT_NE(history.find("No body to pocket."), std::string::npos) << history;
  error->Flush();
}

TEST_F(SystemErrorsTest, UpdateErrorHoldsItsFeaturesUntilFlushed) {
  auto* feature = new QARBaseUnknown;
  auto* sick = new QARBaseUnknown;
  auto* error = new QARMfErrUpdate(0x10001, "UpdateFailed", "QARMfErrors");
  error->SetDiagnostic("The pad cannot be computed.");
  error->SetAssociatedFeature(feature);
  error->AddSickFeature(sick);
  EXPECT_TRUE(error->IsAKindOf("QARError"));
  EXPECT_TRUE(error->IsAKindOf("QARMfErrUpdate"));
  EXPECT_EQ(error->GetDiagnostic().str(), "The pad cannot be computed.");
  EXPECT_EQ(error->GetAssociatedFeature(), feature);
  // Positions count from 1, so the only entry is at 1.
  EXPECT_EQ(error->GetSickFeatures().Locate(sick), 1);
  error->RemoveSickFeature(sick);
  EXPECT_EQ(error->GetSickFeatures().Size(), 0);
  // One reference is the test's own from new, the other is held by the error for its associated
  // feature until Flush.
  EXPECT_EQ(feature->GetRefCount(), 2u);
  error->Flush();
  EXPECT_EQ(feature->GetRefCount(), 1u);
  feature->Release();
  sick->Release();
}

TEST_F(SystemErrorsTest, ErrorBlockCatchesHostErrorsAndLetsOtherExceptionsThrough) {
  // A null pointer from Catch and true from Guard both mean that nothing was thrown.
  EXPECT_EQ(QARXHContext::Catch([] {}), nullptr);
  EXPECT_TRUE(QARXHContext::Guard([] {}));
  EXPECT_FALSE(QARXHContext::Guard([] { (new QARMfErrInOutCycle(1, "Cycle", "QARMfErrors"))->Throw(); }));
  // Only host errors are turned into a return value; a standard exception must still reach the
  // caller.
  EXPECT_THROW(QARXHContext::Guard([] { throw std::runtime_error("not a host error"); }), std::runtime_error);

  // The interface name becomes the parameter of the NullHandle message.
  QARError* caught = QARXHContext::Catch([] { QARThrowErrorNullVar("QARIPrtProfile"); });
  ASSERT_NE(caught, nullptr);
  EXPECT_EQ(caught->GetKey(), "NullHandle");
  EXPECT_EQ(caught->GetNLSMessage().str(), "An empty handle of interface QARIPrtProfile was used.");
  caught->Flush();
}

}  // namespace
