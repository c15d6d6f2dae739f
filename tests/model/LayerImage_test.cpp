/*
 * Checks the 2048-byte image of one layer and the small holder for copied group values. An image
 * is taken whole or not at all: a short block is refused and leaves the former content in place.
 * Name and category are read out of the image bytes, and both classes keep their own copy of what
 * they are given.
 */
#include "model/LayerImage.h"

#include <gtest/gtest.h>

#include "model/CategoryNames.h"
#include "model/CopiedGroup.h"
#include "support/ProgramBytes.h"

TEST(LayerImage, SetDataTakesTheFirstLayerAndRefusesShortBlocks) {
  LayerImage fresh;
  EXPECT_FALSE(fresh.SetData(QByteArray(2047, '\x01')));
  EXPECT_FALSE(fresh.HasData());
  EXPECT_TRUE(fresh.Data().isEmpty());
  EXPECT_EQ(fresh.Name(), QString());

  const QByteArray program = carvelle_test::PatternProgram();
  LayerImage voice;
  ASSERT_TRUE(voice.SetData(program));
  EXPECT_EQ(voice.Data(), program.left(2048));
  EXPECT_FALSE(voice.SetData(QByteArray(2047, '\x01')));
  EXPECT_EQ(voice.Data(), program.left(2048));

  // Changing the returned bytes must not reach the image, so Data has to act as a copy to its
  // caller.
  QByteArray block = voice.Data();
  block[0] = static_cast<char>(block[0] ^ 1);
  EXPECT_EQ(voice.Data(), program.left(2048));
}

TEST(LayerImage, NameAndCategoryComeFromTheImage) {
  QByteArray image(2048, '\0');
  // The name fills 20 bytes from offset 418 and is returned with its trailing blanks; the category
  // code sits at offset 413.
  image.replace(418, 20, QByteArray("Bass                "));
  carvelle::CategoryNames names;
  names[30] = "Mine";
  struct Case {
    uint8_t cat;
    const char* name;
  };
  // Code 30 takes its name from the table passed in, while codes past it, 31 and 255, give an
  // empty name.
  for (const Case& c : {Case{0, "- Not Assigned -"}, Case{5, "Leads"}, Case{30, "Mine"},
                        Case{31, ""}, Case{255, ""}}) {
    SCOPED_TRACE(c.cat);
    image[413] = static_cast<char>(c.cat);
    LayerImage voice;
    ASSERT_TRUE(voice.SetData(image));
    EXPECT_EQ(voice.Cat(), c.cat);
    EXPECT_EQ(voice.Category(names), QString::fromLatin1(c.name));
    EXPECT_EQ(voice.Name(), QStringLiteral("Bass                "));
  }
}

TEST(CopiedGroup, MakeCopyResizesAndCopies) {
  CopiedGroup group;
  std::vector<int> values = {1, 2, 3};
  group.MakeCopy(values);
  values[0] = 9;
  EXPECT_EQ(group.copied_values, (std::vector<int>{1, 2, 3}));
  group.MakeCopy({7});
  EXPECT_EQ(group.copied_values, (std::vector<int>{7}));
  group.MakeCopy({});
  EXPECT_TRUE(group.copied_values.empty());
}
