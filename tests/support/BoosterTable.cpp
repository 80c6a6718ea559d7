/*
 * Fills a property table in code from a list of ids, every row carrying the same mode string, and
 * registers it with the run-time data manager.
 */
#include "tests/support/BoosterTable.h"

#include "player/Prop.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"

namespace m3test {

namespace {

class ListedProps : public zub::RDPropData {
public:
    ListedProps(const std::string& mode, const std::vector<int>& ids) : _mode(mode), _ids(ids) {}

    bool init() override {
        for (int id : _ids) {
            zub::Prop prop;
            prop.propId = id;
            prop.stockId = id;
            prop.modes = _mode;
            add(prop);
        }
        return true;
    }

private:
    std::string _mode;
    std::vector<int> _ids;
};

}  // namespace

void addBoosterTable(const std::string& mode, const std::vector<int>& ids) {
    auto* props = new ListedProps(mode, ids);
    // The rows exist only once init() has run, so the table is filled before it is registered.
    props->init();
    zub::RunDataManager::getInstance()->addRecord(props);
}

}  // namespace m3test
