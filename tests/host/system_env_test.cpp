// Environment and traces: the session overlay over the real environment (defining, hiding, reset
// with the session), the caller's copy of a value, and traces enabled through QAR_TRACE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "qar/env.h"
#include "qar/objectmodeler.h"
#include "qar/trace.h"
#include "testkit/QARSessionTest.h"

namespace {

constexpr const char* kVariable = "QAR_SYSTEM_TEST_VARIABLE";

// The value the host reads, nullopt when it reads the variable as not defined.
std::optional<std::string> Read(const char* name) {
  char* value = nullptr;
  if (QARGetEnvValue(name, &value) != 0) {
    EXPECT_EQ(value, nullptr);
    return std::nullopt;
  }
  std::string copy = value;
  std::free(value);
  return copy;
}

class SystemEnvTest : public QARSessionTest {
 protected:
  void TearDown() override {
    unsetenv(kVariable);
    QARSessionTest::TearDown();
  }
};

TEST_F(SystemEnvTest, OverlayDefinesAndHidesOverTheRealEnvironmentForOneSession) {
  EXPECT_EQ(Read(kVariable), std::nullopt);
  setenv(kVariable, "real", 1);
  EXPECT_EQ(Read(kVariable), "real");

  QARSetSessionEnv(kVariable, "session");
  EXPECT_EQ(Read(kVariable), "session");
  QARUnsetSessionEnv(kVariable);
  EXPECT_EQ(Read(kVariable), std::nullopt);

  QARResetSession();
  EXPECT_EQ(Read(kVariable), "real");
}

TEST_F(SystemEnvTest, EmptyValueCountsAsDefinedAndBothNamesAgree) {
  QARSetSessionEnv(kVariable, "");
  EXPECT_EQ(Read(kVariable), "");
  EXPECT_EQ(QARGetEnvValue(kVariable, nullptr), 0);
  EXPECT_EQ(QARGetEnv(kVariable, nullptr), 0);
  QARUnsetSessionEnv(kVariable);
  EXPECT_EQ(QARGetEnv(kVariable, nullptr), 1);
}

TEST_F(SystemEnvTest, TracesWriteOnlyWhenNamedInQarTrace) {
  const QARTrace trace("SYSTESTUI", "Part SYSTESTUI", 0, "STDERR", 1024);
  struct Case {
    const char* setting;  // null: QAR_TRACE not defined
    bool written;
  };
  const Case cases[] = {
      {nullptr, false}, {"OTHER", false}, {"OTHER,SYSTESTUI", true}, {"ALL", true}, {"SYSTEST", false}};
  for (const Case& c : cases) {
    if (c.setting)
      QARSetSessionEnv("QAR_TRACE", c.setting);
    else
      QARUnsetSessionEnv("QAR_TRACE");
    testing::internal::CaptureStderr();
    trace.TraPutLN("QARPrtCreatePatternCommand::ActItem");
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, c.written ? "SYSTESTUI: QARPrtCreatePatternCommand::ActItem\n" : "")
        << (c.setting ? c.setting : "(undefined)");
  }
}

}  // namespace
