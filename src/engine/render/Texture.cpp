#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name, Filter filter) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = image.Width();
    texture->height_ = image.Height();
    texture->filter_ = filter;
    texture->image_ = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = std::max(1, width);
    texture->height_ = std::max(1, height);
    texture->renderTarget_ = true;
    return texture;
}

Texture::~Texture() {
    if (device_) device_->forget(*this);
}

void Texture::SetPixels(Image image) {
    if (renderTarget_) return;
    // Drawing still recorded with the old pixels is painted with them.
    if (device_) device_->textureChanging(*this);
    width_ = image.Width();
    height_ = image.Height();
    image_ = std::move(image);
    ++version_;
}

} // namespace engine
