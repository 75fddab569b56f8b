// Editor values that may be absent read and write as JSON null.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/core/field_codec.h"

namespace {

// References stay out of play here: a deferred reference fails the test at once, and map returns
// the object it is given. Having all three interfaces in one object lets the same refs go to load,
// save and copy.
struct NoReferences : eng::RefResolver, eng::RefWriter, eng::CloneMap {
  void defer(const std::string&, std::function<eng::Result<void>(eng::GameObject*)>) override { ADD_FAILURE(); }
  eng::Json pathOf(const eng::GameObject*) const override { return nullptr; }
  eng::GameObject* map(eng::GameObject* original) const override { return original; }
};

using Names = std::array<std::optional<std::string>, 3>;
using Codec = eng::FieldCodec<Names>;

TEST(OptionalField, NullStandsForAnAbsentValueAndIsNotAnEmptyOne) {
  NoReferences refs;
  Names names;
  const eng::Result<void> loaded = Codec::load(names, eng::Json::parse(R"(["Ann", null, ""])"), refs);
  ASSERT_TRUE(loaded) << loaded.message();
  EXPECT_EQ(names, (Names{"Ann", std::nullopt, ""}));
  EXPECT_EQ(Codec::save(names, refs), eng::Json::parse(R"(["Ann", null, ""])"));

  // The target starts with a value where the source has none, and with none where the source has
  // an empty text, so copy must both clear a slot and fill one.
  Names copy{"x", "y", std::nullopt};
  Codec::copy(copy, names, refs);
  EXPECT_EQ(copy, names);

  const eng::Result<void> refused = Codec::load(names, eng::Json::parse(R"(["Ann", 3, ""])"), refs);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.message(), "expected a string, got an integer");
}

}  // namespace
