#include "render_host.h"

namespace zorv {

namespace {

RenderHost* installed = nullptr;

} // namespace

RenderHost& renderHost() {
    static NullHost idle;
    return installed ? *installed : idle;
}

void installRenderHost(RenderHost* host) {
    installed = host;
}

} // namespace zorv
