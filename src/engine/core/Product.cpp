#include "engine/core/Product.h"

namespace tarnhill {
namespace {

// The names outlast a launch on purpose: the installed assets are looked up before the first engine starts and after
// the last one ends, and a relaunch in the same process is the same program.
ProductNames& Current() {
    static ProductNames names;
    return names;
}

}  // namespace

const ProductNames& Product() { return Current(); }

void SetProduct(ProductNames names) { Current() = std::move(names); }

}  // namespace tarnhill
