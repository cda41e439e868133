/*
 * Builds the sort scene's objects in code and wires them together: camera, controller, tube grid,
 * one tube template and the layer for flying pieces. The controller gets the grid and the
 * template, from which the level's tubes are copied. Positions, sizes and sorting orders come from
 * SortBoardLayout, so the tube sprite, its tap area and its slots are tuned in one place. The
 * sprites get their world sizes at the end, from the controller's data.
 */
#include "scenes/SortBoard.h"

#include "platform/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "sort/BrickSortModeData.h"
#include "sort/Piece.h"
#include "sort/SortBoardLayout.h"
#include "sort/SortController.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortTubeGrid.h"
#include "sort/TubeGroup.h"

namespace rb {
namespace {

using L = SortBoardLayout;

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = Vector3::zero()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

SpriteRenderer* AddSprite(GameObject* go, int order) {
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sortingOrder = order;
  renderer->drawMode = SpriteDrawMode::Simple;
  return renderer;
}

// Made to be played on demand: it neither loops nor starts on awake, and with a rate of zero the
// particles come from the one burst alone. Simulating in world space lets particles already in the
// air keep their path if the tube moves.
ParticleSystem* AddConfetti(GameObject* tube) {
  GameObject* go = Child("Confetti", tube, Vector3(0, L::TubeHeight / 2, 0));
  auto* burst = go->AddComponent<ParticleSystem>();
  burst->loop = false;
  burst->playOnAwake = false;
  burst->duration = 1;
  burst->emissionEnabled = true;
  burst->rateOverTime = 0;
  burst->bursts = {ParticleSystem::Burst{0, 28, 1, 0.01f}};
  burst->shape = ParticleSystem::ShapeType::Cone;
  burst->angle = 35;
  burst->radius = 0.3f;
  burst->startLifetime = {0.6f, 1.1f};
  burst->startSpeed = {3.5f, 7};
  burst->startSize = {0.18f, 0.34f};
  burst->startColor = Color::FromRGBA(0xFFE27AFF);
  burst->gravityModifier = 0.9f;
  burst->colorOverLifetime = true;
  burst->colorFrom = Color::white();
  burst->colorTo = {1, 1, 1, 0};
  burst->simulationSpace = ParticleSystem::SimulationSpace::World;
  burst->sprite = "circle";
  burst->sortingOrder = L::OrderConfetti;
  return burst;
}

// One tube with its four piece slots (first child the top one), as the level copies it.
GameObject* BuildTubeTemplate(GameObject* parent) {
  // The references set on TubeGroup and Piece point inside this object's own tree, so the template
  // is complete by itself before any copy is made.
  GameObject* tubeObject = Child("Tube", parent);
  auto* tube = tubeObject->AddComponent<TubeGroup>();
  tube->tupe = AddSprite(tubeObject, L::OrderTube);

  GameObject* header = Child("Header", tubeObject, Vector3(0, L::HeaderY, 0));
  tube->header = header;
  GameObject* box = Child("Container", tubeObject);
  tube->container = box;
  for (int slot = 0; slot < 4; ++slot) {
    GameObject* pieceObject = Child("Piece", box);
    auto* piece = pieceObject->AddComponent<Piece>();
    GameObject* iconObject = Child("Icon", pieceObject);
    piece->icon = AddSprite(iconObject, L::OrderPiece);
    // A child of the icon, so it follows the icon's movement, and one order higher, so it is drawn
    // over it.
    GameObject* symbolObject = Child("Symbol", iconObject);
    piece->symbol = AddSprite(symbolObject, L::OrderPiece + 1);
    tube->pieces.emplace_back(piece);
  }
  // Comes after the loop because it places the pieces, which must all be in the list by then.
  tube->LayoutPieces();

  // The tap area is an object of its own since a layer belongs to a whole object: TubeLayer then
  // marks the collider and not the tube or its pieces.
  GameObject* tap = Child("Select", tubeObject, Vector3(L::TapOffset.x, L::TapOffset.y, 0));
  tap->layer = L::TubeLayer;
  tap->AddComponent<BoxCollider2D>()->SetSize(L::TapSize);
  tube->selectButton = tap;
  tube->confetti = AddConfetti(tubeObject);
  return tubeObject;
}

}  // namespace

void RegisterSortSprites(const SortDataBrickSprite& sprites) {
  Sprites::RegisterWorldSize(sprites.TubeSprite(), {L::TubeWidth, L::TubeHeight});
  // Empty names are skipped here and among the symbols, so an entry without a sprite registers
  // nothing.
  for (const std::string& name : sprites.spr)
    if (!name.empty()) Sprites::RegisterWorldSize(name, {L::PieceSize, L::PieceSize});
  for (const std::string& name : sprites.symbols)
    if (!name.empty()) Sprites::RegisterWorldSize(name, {L::SymbolSize, L::SymbolSize});
}

SortBoard BuildSortBoard(GameObject* parent) {
  SortBoard board;
  board.root = Child("Sort Board", parent);

  // Set back to z -10, so the board's objects at z 0 lie in front of it.
  GameObject* cameraObject = Child("Main Camera", board.root, Vector3(0, 0, -10));
  cameraObject->tag = "MainCamera";
  board.camera = cameraObject->AddComponent<Camera>();
  board.camera->orthographicSize = L::CameraSize;
  board.camera->backgroundColor = Color::FromRGBA(0x1B2140FF);

  GameObject* controllerObject = Child("Sort Controller", board.root);
  board.controller = controllerObject->AddComponent<SortController>();

  GameObject* gridObject = Child("Tubes", board.root, Vector3(0, L::GridY, 0));
  board.grid = gridObject->AddComponent<SortTubeGrid>();
  board.controller->container = board.grid;

  GameObject* templates = Child("Templates", board.root);
  // Switched off before the template is built under it, so the template's components are added in
  // an inactive tree and do not wake as if they were a tube in play.
  templates->SetActive(false);
  board.tubeTemplate = BuildTubeTemplate(templates);
  board.controller->tubeTemplate = board.tubeTemplate;

  board.flying = Child("Flying Pieces", board.root);
  // Shared by all pieces, not kept per board: building a second board points every piece at the
  // newer board's flying layer.
  Piece::Trans = board.flying;

  RegisterSortSprites(SortController::Data().BrickSprite());
  return board;
}

}  // namespace rb
