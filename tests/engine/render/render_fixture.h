// A content folder of a few small models, materials and effects, beside the real shaders.
#pragma once

#include "bake/models/oven.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace vellora::test {

// Each test gets its content built anew in the constructor: sources are written, baked into the
// content folder, and only then is that folder made the one assets are read from. Tests may add or
// damage files under it afterwards.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    // Tests rely on these numbers, such as the clip lengths and the box at x = 3. The grid starts
    // at -13.75 because twelve boxes 2.5 apart span 11 x 2.5 = 27.5, which centres it on the
    // origin.
    Files::Write(data / "sources/samples.shape", R"(
      model cube { box 2,2,2 #fff }
      model painted { box 2,2,2 #fff paint=rock }
      model lopsided { box 1,1,1 #fff at=3,0,0 }
      model flagstones {
        box 1 #fff at=0,-2,0; repeat 2 step=0,0,8 at=0,0,-4 { flagstone 40,8 #fff joint=.4,.4 paint=stone }
      }
      model grid { repeat 12 step=2.5,0,0 at=-13.75,-13.75,0 { repeat 12 step=0,2.5,0 { box 2,2,.1 #fff } } }
      model paved { repeat 6 step=0,4.5,0 at=0,-12,0 { flagstone 30,4 #fff joint=.3,.3 turn=-90,0,0 paint=stone } }
      model lined { flagstone 8,40 #fff joint=0,0 line=.4,.4 turn=0,90,0 at=0,0,-4 paint=stone }
      model detailed { node lod0 { ball 1 #fff sides=12 }; node lod1 { box 2,2,2 #fff } }
      model arm {
        node shoulder at=0,1,0 { box .2,.2,.2 #fff; node hand at=0,0,1 { box .2,.2,.2 #fff } }
        clip rest seconds=1 loop { move shoulder 0:0,0,0 .5:0,0,0; event .5 Tick }
        clip swing seconds=1 next=rest flag=go blend=0 { turn shoulder 0:0,0,0 1:0,90,0 ease=linear; event 1 Done }
      })");
    // A material is asked for by file and name, as in test/red, and its paints match the paint=
    // names of the shapes above.
    Files::Write(content / "materials/test.xml", R"(<Materials>
        <Material name="red" glow="1"><Paint name="rock" colour="#ff0000"/></Material>
        <Material name="unlit" glow="1"/>
        <Material name="paving" glow="1"><Paint name="stone" colour="#ffffff"/><Paint name="trim" colour="#000000"/>
          <Paint name="inlay" colour="#000000"/>
        </Material>
      </Materials>)");
    Files::Write(content / "effects/test.xml", R"(<Effects>
        <Effect name="burst" duration="0.2"><Emitter burst="10" life="0.5"/></Effect>
        <Effect name="trail" loop="true"><Emitter rate="20" life="1" size="0.1"/></Effect>
      </Effects>)");
    // Without the recursive option only the files directly inside the shaders folder are copied.
    std::filesystem::copy(ContentFolder() / "shaders", content / "shaders");
    EXPECT_EQ(shapes::BakeChanged(data / "sources", content), std::vector<std::string>{});
    Assets::SetFolder(content);
  }

  // Set before the constructor's body runs, which already writes into it.
  const std::filesystem::path content = data / "content";
};

}  // namespace vellora::test
