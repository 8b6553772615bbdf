#pragma once

#include <map>
#include <vector>

#include "engine/draw/GpuState.h"
#include "platform/Singleton.h"

namespace nimbo {

/// The only code that calls OpenGL. It assumes nothing about the context's state between calls.
class Gpu : public Singleton<Gpu> {
public:
    Gpu();
    /// Deletes what it made in the context, alive or not: a context can outlast the engine that drew into it.
    ~Gpu();

    std::shared_ptr<Shader> shader(std::string_view fragmentSource);

    /// Into the frame buffer that is bound, on black.
    void drawFrame(const DrawList& list);
    /// Top row first; empty without a context.
    std::vector<uint8_t> readPixels(Texture& texture);
    void contextLost();
    /// What the textures of the context take of the GPU's memory, pages included.
    size_t textureBytes() const;

private:
    enum class RowOrder { bottomFirst, topFirst };
    class TextureTarget;

    void prepare(const DrawList& list);
    void prepare(Texture::State& texture);
    void upload(Texture::State& texture);
    void paint(Texture::State& texture);
    void draw(const DrawList& list, RowOrder order);
    void bindBuffers();
    Shader* shaderFor(const Batch& batch) const;
    bool use(Shader::State& shader);

    std::shared_ptr<GpuObject::Bin> bin_ = std::make_shared<GpuObject::Bin>();
    /// Where a changed part of a page is gathered row by row on its way to the GPU.
    std::vector<uint8_t> rows_;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
    std::shared_ptr<Shader> plainShader_;
    std::shared_ptr<Shader> tintShader_;
    std::shared_ptr<Shader> sharpShader_;
    std::shared_ptr<Shader> sharpTintShader_;
    std::shared_ptr<Shader> maskShader_;
    GpuObject vertices_;
    GpuObject indices_;
};

}  // namespace nimbo
