// bake_design <content folder> <baked folder>
#include <iostream>

#include "bake/design/csv.h"
#include "bake/design/design_baker.h"

int main(int argc, char** argv) {
  using namespace vellora::bake;
  try {
    if (argc != 3) throw std::invalid_argument("usage: bake_design <content folder> <baked folder>");
    const std::filesystem::path source = std::filesystem::path(argv[1]) / "design";
    const std::filesystem::path baked = argv[2];

    const vellora::design::DesignFiles files = ReadDesign(source);
    // Comes before both writes, so a broken rule leaves the baked files as they were. The pack is
    // encoded only after the design asset is written; a failure there leaves the new asset beside
    // the old pack.
    CheckDesign(files);
    WriteWhole(baked / "Design/GameDesign", EncodeDesign(files));
    WriteWhole(baked / "DesignData/DesignDataPack.bin", EncodePack(source / "pack.json"));
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
