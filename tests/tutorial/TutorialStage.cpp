/*
 * Builds the stage the tutorial tests play on and gives them short calls to drive it. SetUp() puts
 * a board view, the form system and the tutorial step types on one scene; start() then loads a
 * tutorial, and the touch helpers send input through the engine's own dispatcher. A touch meets
 * the tutorial layer first, and what that lets through ends in Below, while what a step hands to
 * the level screen ends in CellScreen. Much of this sits in process-wide managers, so restage()
 * tears the stage down before it builds the next.
 */
#include "tests/tutorial/TutorialStage.h"

#include <filesystem>

#include "app/RuntimeConfigManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/zubCore/TestFiles.h"
#include "tutorial/TeachCellList.h"
#include "tutorial/UIFormTeach.h"
#include "view/GameBoardView.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace tuttest {

namespace {

// The step type start() appends to each tutorial. SetUp() registers it with default callback data,
// so it gives the runner a step to rest on once the tested ones are done.
constexpr int IDLE = 5;

// No two neighbours in a row or column are equal, so the board starts without a match.
const char* const BOARD = R"(
1 2 3 1 2 3
2 3 1 2 3 1
3 1 2 3 1 2
1 2 3 1 2 3
2 3 1 2 3 1
3 1 2 3 1 2
)";

eng::InputInjector* input() {
    return eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
}

// The paths are made by plain joining, so dir has to end with a separator. The forms directory
// must exist before the two form files are written into it.
void writeLayouts(const std::string& dir) {
    fwtest::writeText(dir + "forms.json", R"({"designSize": [720, 1280], "animations": {"40": "teach_finger"},
        "forms": ["panel", "battleui"]})");
    std::filesystem::create_directories(dir + "forms");
    fwtest::writeText(dir + "forms/panel.json", R"({"name": "panel", "elements": [
        {"name": "bt1", "type": 1, "blocks": {"1": 1, "17": 1, "9": 100, "10": 200, "11": 200, "12": 100},
         "fields": [-1, -1, "UI/art/button.png", -1, 0, 0, -1]},
        {"name": "or2", "type": 0, "blocks": {"17": 1, "9": 400, "10": 600, "11": 100, "12": 100},
         "fields": [-1, -1, "", -1, 0, 1]}]})");
    fwtest::writeText(dir + "forms/battleui.json", R"({"name": "battleui", "elements": [
        {"name": "bt5", "type": 1, "blocks": {"17": 1, "9": 150, "10": 1040, "11": 100, "12": 100},
         "fields": [-1, -1, "", -1, 0, 0, -1]}]})");
}

}  // namespace

// Layout rects count y from the top and the world counts it from the bottom: the button at y 200
// with height 100 in a design 1280 high has its lower edge at 1280 - 200 - 100 = 980.
const eng::Rect TutorialStage::BUTTON(100, 980, 200, 100);

bool CellScreen::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

eng::Vec2 CellScreen::convertIntCoordToPos(const IntCoord& cell) const {
    return _board->convertToWorld(_board->getGameItemPosInView(cell));
}

IntCoord CellScreen::covertPosToIntCoord(const eng::Vec2& point) const {
    return _board->touchAt(point);
}

// Writes down the cell under the point rather than the point, so a test can compare whole strings:
// a begin on 2,3 and a move on 2,4 give "begin 2,3 move 2,4".
void CellScreen::note(const char* what, const eng::Vec2& point) {
    handed += std::string(handed.empty() ? "" : " ") + what + " " + zub::TeachCellList::text(_board->touchAt(point));
}

// The three handlers only take notes and do not call the base class, so a handed-over swap leaves
// the board as it was.
void CellScreen::handleTouchBegin(const eng::Vec2& point) {
    note("begin", point);
}

void CellScreen::handleTouchMove(const eng::Vec2& point) {
    note("move", point);
}

void CellScreen::handleTouchEnd(const eng::Vec2& point) {
    note("end", point);
}

// The listener keeps a pointer to this object, so a Below must stay at its address while the node
// lives. Its priority follows the node's place in the scene, which is why z decides who hears a
// touch first.
void Below::attach(eng::Node* parent, int z) {
    eng::Node* node = eng::Node::create();
    parent->addChild(node, z);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        heard.push_back("began");
        at.push_back(touch->getLocation());
        // Claiming the touch here is what brings its later moves and its end to this listener.
        return true;
    };
    // Moves are noted without their place, so at holds fewer entries than heard once a touch has
    // moved.
    listener->onTouchMoved = [this](eng::Touch*, eng::Event*) { heard.push_back("moved"); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
        heard.push_back("ended");
        at.push_back(touch->getLocation());
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

std::string Below::text() const {
    std::string joined;
    for (const std::string& phase : heard) joined += (joined.empty() ? "" : ",") + phase;
    return joined;
}

// The order matters: the board stage makes the scene the form system is started on, and the
// layouts are loaded before that start. It also runs from restage(), so everything it registers
// has to bear being registered anew.
void TutorialStage::SetUp() {
    board = std::make_unique<m3test::BoardStage>(BOARD, m3test::BoardStage::onStage(false));
    scene = board->scene;
    ASSERT_NE(board->view, nullptr);
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    const std::string dir = fwtest::makeTempDir();
    writeLayouts(dir);
    qz::UIManager* ui = qz::UIManager::getInstance();
    ASSERT_TRUE(ui->initUIDataWithFile(dir + "forms.json"));
    ui->initUISystem(scene);
    ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
    qz::QuarvActionCreater::init();
    zub::RuntimeConfigManager::registerTeachType();
    runner()->registerTeachSourceTypeCallBack(IDLE, qz::TeachSourceTypeCallBackData());
    GameBoardView* view = board->view;
    // The factory holds the bare view pointer, which is valid only as long as this board stage;
    // the next SetUp() registers a new factory with the new view.
    ui->registerUIFormCreateFunc(zub::UIFormGame::FORM_NAME,
                                 [view](const qz::CustomControlCreateFuncParameters& parameters) -> qz::UIBase* {
                                     auto* made = new CellScreen(view);
                                     if (!made->initWith(parameters)) {
                                         // Until autorelease() the screen belongs to this
                                         // function, so a failed init has to delete it here.
                                         delete made;
                                         return nullptr;
                                     }
                                     made->autorelease();
                                     return made;
                                 });
    // Above the board, below the forms of main layer 0.
    below.attach(ui->getLayerNode(0), -1);
}

// The old stage must go first. Assigning a new one over it in SetUp() would build the new stage
// before destroying the old, whose end would then reset the objects the new one had just set up.
void TutorialStage::restage() {
    // The stage's end puts every process-wide object back.
    board.reset();
    // Assigned in place, so the member keeps its address and only its notes are emptied.
    below = Below();
    screen = nullptr;
    SetUp();
}

qz::TeachManager* TutorialStage::runner() {
    return qz::TeachManager::getInstance();
}

qz::UITeachLayerBase* TutorialStage::layer() {
    return runner()->getTeachLayer();
}

// Gives null both when the layer is gone and when it has no such child, so a test for null holds
// in either case.
eng::Node* TutorialStage::onLayer(int tag) {
    return layer() ? layer()->getChildByTag(tag) : nullptr;
}

eng::Node* TutorialStage::onStencil(int tag) {
    return layer() ? layer()->getStencilNode()->getChildByTag(tag) : nullptr;
}

// Counts 0 when there is no layer, so a finished tutorial reads as having no holes.
int TutorialStage::cutOuts() {
    int count = 0;
    if (!layer()) return 0;
    for (eng::Node* child : layer()->getStencilNode()->getChildren())
        if (child->getTag() == qz::UITeachLayerBase::CUT_OUT_TAG) ++count;
    return count;
}

void TutorialStage::frames(int n) {
    eng::Director::getInstance()->runFrames(n);
}

// Press, move and release share touch id 1, which makes them phases of one finger.
void TutorialStage::press(const eng::Vec2& world) {
    input()->touchBegan(1, world);
}

void TutorialStage::move(const eng::Vec2& world) {
    input()->touchMoved(1, world);
}

void TutorialStage::release(const eng::Vec2& world) {
    input()->touchEnded(1, world);
}

void TutorialStage::tap(const eng::Vec2& world) {
    press(world);
    release(world);
}

bool TutorialStage::teaching() {
    return runner()->isTeaching();
}

// The idle step goes last, so with one tested step that step has index 0 and the idle one index 1.
// If loading fails the assertion returns before anything runs.
void TutorialStage::start(const std::vector<m3test::TeachStep>& steps) {
    std::vector<m3test::TeachStep> tutorial = steps;
    tutorial.push_back(m3test::TeachStep{IDLE});
    ASSERT_TRUE(m3test::loadTutorials({tutorial}));
    runner()->runTeachByIndex(0);
}

// The form's container holds the screen made by the registered factory as its first element. The
// pointer is also kept in screen, where tests read handed; it is not owned.
CellScreen* TutorialStage::openScreen() {
    qz::UIBase* container = qz::UIManager::getInstance()->runWithFormByName(zub::UIFormGame::FORM_NAME, 0);
    if (!container || container->getElements().empty()) return nullptr;
    screen = dynamic_cast<CellScreen*>(container->getElements().front());
    return screen;
}

qz::UIBase* TutorialStage::openPanel(bool popUp) {
    qz::UIManager* ui = qz::UIManager::getInstance();
    return popUp ? ui->popUpFormByName("panel", false) : ui->runWithFormByName("panel", 0);
}

// The same conversion as in CellScreen::convertIntCoordToPos, so touches and the screen agree on
// where a cell is.
eng::Vec2 TutorialStage::cellAt(int row, int column) const {
    return board->view->convertToWorld(board->view->getGameItemPosInView(IntCoord{row, column}));
}

}  // namespace tuttest
