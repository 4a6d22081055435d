// Where the host looks for its shipped resources when no resource path is given: beside its own
// library, in the folder the install tree gives it (<prefix>/lib -> <prefix>/share/VelmorUI/resources),
// which the build tree lays out the same way, so that moving the tree moves the resources with it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "qar/catalogs.h"
#include "qar/env.h"
#include "testkit/QARSessionTest.h"

namespace {

namespace fs = std::filesystem;

fs::path HostLibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&QARResourcePath), &info) == 0 || !info.dli_fname) return {};
  return fs::absolute(info.dli_fname).parent_path();
}

using ResourceLocationTest = QARSessionTest;

TEST_F(ResourceLocationTest, WithoutAResourcePathTheResourcesBesideTheHostLibraryAreRead) {
  QARUnsetSessionEnv("QAR_RESOURCE_PATH");
  const fs::path library = HostLibraryFolder();
  ASSERT_FALSE(library.empty());
  EXPECT_EQ(fs::path(QARResourcePath().str()), (library / "../share/VelmorUI/resources").lexically_normal());
  EXPECT_EQ(QARFindPath("catalogs/QARSystemErrors.msg", QARResourcePath()).str(),
            (library / "../share/VelmorUI/resources/catalogs/QARSystemErrors.msg").lexically_normal().string());
}

}  // namespace
