/*
 * Checks that a material's numbers are set and read by name whatever the case, the leading
 * underscore or the blanks around it.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

TEST(Material, ANumberIsReachedByItsNameWrittenAsShadersWriteIt) {
    Material material;
    for (const char* name : {"_HitBlend ", "hitBlend", "_HITBLEND", " _hitBlend\t"}) {
        material.SetFloat(name, 0.75f);
        EXPECT_EQ(material.hitBlend, 0.75f) << name;
        EXPECT_EQ(material.GetFloat(name), 0.75f) << name;
        material.SetFloat(name, 0);
    }
    material.SetFloat("_FlashAmount ", 0.5f);
    EXPECT_EQ(material.flashAmount, 0.5f);

    // Blanks are dropped at the ends but not inside, so this name reaches nothing.
    material.SetFloat("_Hit Blend", 1);
    material.SetFloat("color", 1);
    EXPECT_EQ(material.hitBlend, 0);
    EXPECT_EQ(material.GetFloat("_Unknown "), 0);
}

} // namespace
} // namespace Velkaro
