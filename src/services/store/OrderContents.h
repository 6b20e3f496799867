#pragma once

#include "platform/Store.h"

#include <string>
#include <string_view>

// Product ids are the same whatever their case and the blanks around them. The empty id is no id.
bool IdsEqual(std::string_view left, std::string_view right);

bool OrderContainsProduct(const platform::Order& order, std::string_view productId);

// Every id of every item, for the log.
std::string DescribeOrderProducts(const platform::Order& order);
