// The edit-blend item of the fillet and chamfer lists follows the panels shown: the widget
// display's title with a separator before it, or the classic display's without.
#include <gtest/gtest.h>

#include <string>

#include "qar/objectmodeler.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"
#include "testkit/QARSessionTest.h"

namespace {

class FilletContextItemTest : public QARSessionTest {};

TEST_F(FilletContextItemTest, TheEditBlendItemReadsTheDisplayEachTimeItIsAsked) {
  QARBaseUnknown_var made =
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtFilletEditBlendCtxMenu"));
  QARIZVNCtxItem_var item(made.get());
  ASSERT_TRUE(item);
  for (const bool widgets : {true, false, true}) {
    SCOPED_TRACE(widgets ? "widget display" : "classic display");
    QARSetVidDisplayRequired(widgets);
    QARUnicodeString title;
    unsigned char separator = 2;
    item->GetTitle(title);
    item->IsSeparatorNeededBefore(separator);
    EXPECT_EQ(title.str(), widgets ? "Edit Blend Values" : "Edit");
    EXPECT_EQ(separator, widgets ? 1 : 0);
  }
}

}  // namespace
