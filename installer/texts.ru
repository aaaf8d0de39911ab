# The installer's Russian texts that go into the package's tables, one NAME=text
# a line; planet-exercise.wxs names them $(var.NAME). build-msi.sh writes them in
# codepage 1251, which wixl itself cannot.
ProductName=Определение характеристик планеты
ArpComments=Упражнение по физике: первая космическая скорость
ShortcutName=PLANETEX|Определение характеристик планеты
ShortcutDescription=Упражнение по физике: определение характеристик планеты по движению спутника
DowngradeMessage=Уже установлена более новая версия программы «[ProductName]». Установка отменена.
