#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/engine/Find.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {

/// The gift code's tip, on the rewards window's tab and on the welfare page alike: its plate stands whole above the
/// banner behind the field, and its hint reads on one line in the plate's middle.
inline void expectGiftCodeTipClearOfItsBanner(Node* tip) {
    ASSERT_NE(tip, nullptr);
    Node* page = tip->parent();
    ASSERT_NE(page, nullptr);
    Sprite* banner = findSprite("npic/npic_1622", page);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(tip->worldBounds().intersects(banner->worldBounds()));
    EXPECT_TRUE(page->worldBounds().contains(tip->worldBounds()));
    auto* hint = findNode<SkLabelExtHTML>(tip);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(tip->worldBounds().contains(hint->worldBounds()));
    EXPECT_NEAR(hint->worldBounds().center().x, tip->worldBounds().center().x, 1) << "the hint stands in the middle";
    EXPECT_EQ(hint->height(), make<SkLabelExtHTML>("礼包", hint->style())->height()) << "the hint breaks its line";
}

}  // namespace nimbo
