// Makes the renderer's components known to templates, each also as an element of the same name.
#pragma once

namespace vellora {

void RegisterRenderTypes();

}  // namespace vellora
