#include "seams/ParentConsole.h"

namespace gf {

void useParentConsole() {}

} // namespace gf
