/*
 * Gives every caller one shared NoRegistry, so every registry lookup here fails.
 */
#include "about/Registry.h"

namespace gf {

Registry& systemRegistry() {
    static NoRegistry registry;
    return registry;
}

} // namespace gf
