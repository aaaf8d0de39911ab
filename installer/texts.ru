# The installer's Russian texts that go into the package's tables and, those
# named Summary..., into its summary information, one NAME=text a line;
# planet-exercise.wxs names them $(var.NAME). build-msi.sh writes them in
# codepage 1251, which wixl itself cannot.
ProductName=Определение характеристик планеты
ArpComments=Упражнение по физике: первая космическая скорость
ShortcutName=PLANETEX|Определение характеристик планеты
ShortcutDescription=Упражнение по физике: определение характеристик планеты по движению спутника
DowngradeMessage=Уже установлена более новая версия программы «[ProductName]». Установка отменена.
DesktopShortcutTitle=Ярлык на рабочем столе
WindowsVersionMessage=Программе «[ProductName]» нужна Windows 7 с пакетом обновления 1 (SP1) или более поздняя версия Windows. Установка отменена.
SummarySubject=Упражнение по физике: определение характеристик планеты по движению спутника
SummaryComments=Установщик программы «Определение характеристик планеты» для Windows 7 SP1 – 11
