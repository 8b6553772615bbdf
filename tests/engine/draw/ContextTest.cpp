#include <GLES2/gl2.h>

#include "engine/draw/DrawTest.h"

namespace nimbo {
namespace {

class SharedContext : public DrawTest {};

/// How many of the first names are textures of the current context.
int texturesIn() {
    int count = 0;
    for (GLuint name = 1; name < 512; ++name) count += glIsTexture(name) == GL_TRUE;
    return count;
}

// A context can outlast the engine that drew into it, as one context serves every engine that a long test makes: the
// engine's textures, those still shown and those already let go, end with it.
TEST_F(SharedContext, AnEngineThatEndsDeletesWhatItMadeInTheContext) {
    const OffscreenGl gl(8, 8);
    Sprite* letGo = show(Sprite::fromTexture(pictureOf({"R"})));
    show(Sprite::fromTexture(pictureOf({"G"})), {20, 0});
    engine().render();
    letGo->detach();  // its texture waits for the next frame to be deleted
    ASSERT_GT(texturesIn(), 0);

    stop();
    EXPECT_EQ(texturesIn(), 0);
}

}  // namespace
}  // namespace nimbo
